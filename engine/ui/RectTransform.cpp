/*
 * Turns anchors, pivot and sizeDelta into a size and a local position. Sizes are worked out on
 * demand by climbing through the parent rect transforms, while positions are written to the
 * transform by applyLayout(), which remembers what it wrote so that it can tell a move made
 * elsewhere from its own.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::parentSize() const {
    if (const RectTransform* p = parentRect()) return p->size();
    Engine* e = engine();
    if (!e) return {};
    Vec2 screen{static_cast<float>(e->device().screenWidth),
                static_cast<float>(e->device().screenHeight)};
    // A screen 1920 pixels wide at scale 2 is 960 interface units wide.
    if (const Canvas* c = gameObject().getComponent<Canvas>()) screen = screen / c->scale();
    return screen;
}

Vec2 RectTransform::size() const {
    const Vec2 p = parentSize();
    if (gameObject().getComponent<Canvas>()) return p;
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 400 *
    // 0.5 - 20 = 180. When both anchors are equal, sizeDelta alone is the size.
    return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::applyLayout() {
    const RectTransform* parent = parentRect();
    if (!parent) return;
    Transform& t = transform();
    Vec3 local = t.localPosition();
    // The first run has no earlier write to compare with, so it overwrites the transform's
    // position. Later, a transform moved from x 30 to 35 adds 5 to anchoredPosition.
    if (applied_ && (local.x != lastApplied_.x || local.y != lastApplied_.y))
        anchoredPosition = anchoredPosition + (local.xy() - lastApplied_);
    const Rect pr = parent->rect();
    // The parent's rectangle is relative to its pivot, as the child's local position is. For a
    // centred parent 200 wide and both anchors at 1, x is -100 + 200 = 100.
    const Vec2 anchor{pr.x + pr.width * lerp(anchorMin.x, anchorMax.x, pivot.x),
                      pr.y + pr.height * lerp(anchorMin.y, anchorMax.y, pivot.y)};
    lastApplied_ = anchor + anchoredPosition;
    applied_ = true;
    t.setLocalPosition({lastApplied_.x, lastApplied_.y, local.z});
}

std::array<Vec3, 4> RectTransform::worldCorners() {
    // World corners depend on the local position of every ancestor, so the whole chain of rect
    // transforms is laid out before converting; a stale parent would shift the result.
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->applyLayout();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.localToWorld({r.x, r.y, 0}), t.localToWorld({r.x, r.y + r.height, 0}),
            t.localToWorld({r.x + r.width, r.y + r.height, 0}),
            t.localToWorld({r.x + r.width, r.y, 0})};
}

}  // namespace engine
