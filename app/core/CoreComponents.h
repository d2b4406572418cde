#pragma once
// Registers the core folder's components (the sprite and its touch and input, the debug layer,
// scene loading, quality and platform helpers) with their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerCoreComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
