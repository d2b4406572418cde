#pragma once
// Registers the render room's components (sprites, frame and clip animation, animators,
// particle emitters, text meshes, cameras) with their scene fields.
namespace engine {
class ComponentRegistry;
void registerRenderComponents(ComponentRegistry& registry);
}  // namespace engine
