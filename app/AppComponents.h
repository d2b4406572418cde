#pragma once
// Registers every component of the picture book with the engine's registry, so scenes can name
// them and set their fields. Each folder keeps its registration beside its code, as
// app/<folder>/<Folder>Components.{h,cpp} with one function register<Folder>Components; the
// entry calls those, one line per folder, and refuses to go on when a registration was faulty
// (see engine::ComponentRegistry::requireNoFaults).
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerAppComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
