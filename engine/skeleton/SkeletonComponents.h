#pragma once
// Registers the skeleton room's component with its scene fields:
//   SkeletonAnimation skeleton, animation, loop, skin, sortingLayer, sortingOrder, rendererEnabled
namespace engine {
class ComponentRegistry;
void registerSkeletonComponents(ComponentRegistry& registry);
}  // namespace engine
