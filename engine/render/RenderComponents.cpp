/*
 * Ties the text names of component types and their fields to C++ members, so that a registry can
 * fill components from scene data. Each add returns a builder, and the chained field calls
 * describe one type. The strings are the names scenes use: a member can be renamed freely, but a
 * changed string no longer matches existing scenes.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/AnimationComponent.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// Adds the three fields inherited from Renderer to a type's builder. The members are named through
// T, so the pointers go in under the component's own type and each sprite type need not repeat
// them.
template <class T>
void sortingFields(ComponentRegistry::Builder<T> b) {
    b.field("sortingLayer", &T::sortingLayer)
        .field("sortingOrder", &T::sortingOrder)
        .field("rendererEnabled", &T::rendererEnabled);
}
}  // namespace

void registerRenderComponents(ComponentRegistry& registry) {
    sortingFields(registry.add<SpriteRenderer>("SpriteRenderer")
                      .field("sprite", &SpriteRenderer::sprite)
                      .field("color", &SpriteRenderer::color)
                      .field("flipX", &SpriteRenderer::flipX)
                      .field("flipY", &SpriteRenderer::flipY)
                      .field("size", &SpriteRenderer::size));
    // The scene name "sprite" fills spriteName here, while in SpriteRenderer the same name fills a
    // member called sprite that may hold a collection and a sprite name together.
    sortingFields(registry.add<Sprite2D>("Sprite2D")
                      .field("collection", &Sprite2D::collection)
                      .field("sprite", &Sprite2D::spriteName)
                      .field("color", &Sprite2D::color));
    // The clip list goes through the readField overload for SpriteAnimationClip, so a clip without
    // a name or with an fps of 0 is refused on reading. The completion handler is no field; code
    // sets it.
    registry.add<SpriteAnimator>("SpriteAnimator")
        .field("clips", &SpriteAnimator::clips)
        .field("defaultClip", &SpriteAnimator::defaultClip)
        .field("playAutomatically", &SpriteAnimator::playAutomatically);
    registry.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("speed", &Animator::speed_)
        .field("states", &Animator::states)
        .field("transitions", &Animator::transitions);
    registry.add<AnimationComponent>("AnimationComponent")
        .field("clip", &AnimationComponent::clip)
        .field("length", &AnimationComponent::length)
        .field("loop", &AnimationComponent::loop)
        .field("playAutomatically", &AnimationComponent::playAutomatically);
    registry.add<ParticleEmitter>("ParticleEmitter")
        .field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("loop", &ParticleEmitter::loop)
        .field("duration", &ParticleEmitter::duration)
        .field("emission", &ParticleEmitter::emission);
    // The two sorting fields are listed by hand, as sortingFields would also register
    // rendererEnabled.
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
