/*
 * Tests points against a box and lists its corners, both worked out in local space around offset.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::overlapPoint(Vec2 worldPoint) const {
    Vec2 p;
    if (!toLocal(worldPoint, p)) return false;
    const Vec2 d = p - offset;
    // Edges count as inside, and a negative size works like its absolute value: a size.x of -4
    // accepts d.x from -2 to 2.
    return std::fabs(d.x) <= std::fabs(size.x) * 0.5f && std::fabs(d.y) <= std::fabs(size.y) * 0.5f;
}

Rect BoxCollider2D::worldBounds() const { return boundsOf(localOutline()); }

std::vector<Vec2> BoxCollider2D::localOutline() const {
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
            offset + Vec2{-h.x, h.y}};
}

}  // namespace engine
