#pragma once
// Registers the render room's components (sprites, frame and clip animation, animators,
// particle emitters) and the interface room's with their scene fields.
namespace engine {
class ComponentRegistry;
void registerRenderComponents(ComponentRegistry& registry);
}  // namespace engine
