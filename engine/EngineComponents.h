#pragma once
// Registers the components the engine itself provides (skeletons, and later colliders, cameras,
// renderers, audio sources) with their scene fields.
namespace engine {
class ComponentRegistry;
void registerEngineComponents(ComponentRegistry& registry);
}  // namespace engine
