/*
 * Tells a ComponentRegistry which SkeletonAnimation member stands behind each scene field name:
 * skeleton is skeletonName, while animation, loop and skin are startAnimation, startLoop and
 * startSkin; the other three share their member's name.
 */
#include "engine/skeleton/SkeletonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

void registerSkeletonComponents(ComponentRegistry& registry) {
    registry.add<SkeletonAnimation>("SkeletonAnimation")
        .field("skeleton", &SkeletonAnimation::skeletonName)
        .field("animation", &SkeletonAnimation::startAnimation)
        .field("loop", &SkeletonAnimation::startLoop)
        .field("skin", &SkeletonAnimation::startSkin)
        .field("sortingLayer", &SkeletonAnimation::sortingLayer)
        .field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .field("rendererEnabled", &SkeletonAnimation::rendererEnabled);
}

}  // namespace engine
