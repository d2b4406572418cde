#pragma once
// Registers the components the engine itself provides: one call per room that has any, each
// room's registration kept beside its code (engine/physics/PhysicsComponents.* is the shape).
// Refuses to go on when a registration was faulty (see ComponentRegistry::requireNoFaults).
namespace engine {
class ComponentRegistry;
void registerEngineComponents(ComponentRegistry& registry);
}  // namespace engine
