/*
 * Widens an object's layout once, at wake, by adding amounts to the values the scene gave it. The
 * reference contribution goes into positionOffset first, because the position, drag area and hinge
 * steps after it all read that field.
 */
#include "app/camera/IPhoneXAdjustment.h"

#include "app/core/SimpleSprite.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Brightfold {

using engine::lerp;
using engine::Vec2;
using engine::Vec3;

namespace {
Vec2 lerp2(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
}  // namespace

void IPhoneXAdjustment::awake() {
    if (engine::Engine* e = engine()) adjust(CommonUtils::getCurrentIPhoneXScale(*e));
}

// The changes are additions, so a second call with a non-zero factor moves and scales the object
// again.
void IPhoneXAdjustment::adjust(float s) {
    if (s == 0) return;
    engine::GameObject& o = gameObject();
    SimpleSprite* sprite = o.getComponent<SimpleSprite>();
    if (sprite) {
        const Vec2 d = simpleSpriteMovingDistanceAdjustment;
        sprite->movingDistance += lerp(Vec3::zero(), Vec3{d.x, d.y, 0}, s);
    }
    // The world position is read before this object is moved below. At (4, 2) with a reference
    // scale of (0.1, 0.05), the offset grows by (0.4, 0.1).
    if (const IPhoneXAdjustment* ref = moveProportionalToReferenceScaleAdjustment.get()) {
        const Vec3 at = transform().position();
        positionOffset = positionOffset + Vec2{at.x * ref->scale.x, at.y * ref->scale.y};
    }
    // Interface objects move by their anchored position, others by their local one. An offset of 2
    // at factor 0.5 moves either by 1.
    if (auto* rect = o.getComponent<engine::RectTransform>())
        rect->anchoredPosition = rect->anchoredPosition + lerp2({}, positionOffset, s);
    else
        transform().setLocalPosition(transform().localPosition() +
                                     lerp(Vec3::zero(), Vec3{positionOffset}, s));
    if (sprite && sprite->dragEnabled) {
        sprite->dragAreaStart = sprite->dragAreaStart + positionOffset;
        sprite->dragAreaEnd = sprite->dragAreaEnd + positionOffset;
    }
    auto* image = o.getComponent<engine::UIImage>();
    // A sliced image takes the change on its dimensions, and its transform scale stays untouched.
    if (image && image->sliced)
        image->dimensions = image->dimensions + lerp2({}, scale, s);
    else
        transform().setLocalScale(transform().localScale() + lerp(Vec3::zero(), Vec3{scale}, s));
    if (auto* hinge = o.getComponent<engine::HingeJoint2D>())
        hinge->connectedAnchor = hinge->connectedAnchor + positionOffset;
}

}  // namespace Brightfold
