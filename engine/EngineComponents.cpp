#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registry.add<SkeletonAnimation>("SkeletonAnimation")
        .field("skeleton", &SkeletonAnimation::skeletonName)
        .field("animation", &SkeletonAnimation::startAnimation)
        .field("loop", &SkeletonAnimation::startLoop)
        .field("skin", &SkeletonAnimation::startSkin)
        .field("sortingLayer", &SkeletonAnimation::sortingLayer)
        .field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .field("rendererEnabled", &SkeletonAnimation::rendererEnabled);
    registry.add<TextMesh>("TextMesh")
        .field("text", &TextMesh::text)
        .field("font", &TextMesh::font)
        .field("characterSize", &TextMesh::characterSize)
        .field("fontSize", &TextMesh::fontSize)
        .field("color", &TextMesh::color)
        .field("anchor", &TextMesh::anchor)
        .field("sortingLayer", &TextMesh::sortingLayer)
        .field("sortingOrder", &TextMesh::sortingOrder);
    registry.add<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("viewport", &Camera::viewport)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearsBackground", &Camera::clearsBackground)
        .field("blurEnabled", &Camera::blurEnabled)
        .field("blurSize", &Camera::blurSize);
}

}  // namespace engine
