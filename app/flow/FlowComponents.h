/*
 * Declares the one function that registers the flow components; a forward declaration of the
 * registry is enough for it.
 */
#pragma once
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerFlowComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
