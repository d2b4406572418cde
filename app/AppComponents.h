#pragma once
// Registers every component of the picture book with the engine's registry, so scenes can name
// them and set their fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerAppComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
