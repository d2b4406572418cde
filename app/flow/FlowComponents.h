#pragma once
// Registers the scene flow's components (scene changes, the start menu, navigation) with their
// scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerFlowComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
