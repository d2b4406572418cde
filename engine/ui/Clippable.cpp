/*
 * Decides whether an interface element falls outside its clip rectangle. cull() measures the
 * element in its nearest canvas's space and stores the verdict, which stands until the next cull()
 * even if the element moves.
 */
#include "engine/ui/Clippable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Clippable::overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Rect Clippable::canvasRectOf(const Vec3& corner0, const Vec3& corner2, const Canvas* canvas) {
    if (!canvas) return {};
    const Transform& t = canvas->transform();
    const Vec3 a = t.worldToLocal(corner0), b = t.worldToLocal(corner2);
    // A flipped transform can swap the corners, so they are sorted: x values of 5 and 2 give x0 =
    // 2 and a width of 3.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Rect Clippable::canvasRect() const {
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    if (RectTransform* r = gameObject().getComponent<RectTransform>()) {
        const auto corners = r->worldCorners();
        return canvasRectOf(corners[0], corners[2], canvas);
    }
    const Vec3 at = transform().position();
    // The same point twice gives a rectangle of zero size, which cull() tests as a point.
    return canvasRectOf(at, at, canvas);
}

void Clippable::cull(Rect clip, bool validRect) {
    clipRect_ = clip;
    const Rect own = canvasRect();
    // An element without area (a point) is kept when the clip rectangle holds it.
    const bool inside =
        own.width > 0 && own.height > 0 ? overlaps(clip, own) : clip.contains({own.x, own.y});
    // An invalid clip culls whatever the overlap.
    culled_ = !validRect || !inside;
}

}  // namespace engine
