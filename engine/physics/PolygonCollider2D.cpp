/*
 * Answers point, bounds and outline queries from the local points, adding offset on the fly, so
 * the stored points stay as they were given.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PolygonMath.h"

namespace engine {

bool PolygonCollider2D::overlapPoint(Vec2 worldPoint) const {
    Vec2 p;
    if (points.size() < 3 || !toLocal(worldPoint, p)) return false;
    // Moving the query point back by offset gives the same answer as shifting the whole outline,
    // without building a copy.
    return polygonContains(points, p - offset);
}

Rect PolygonCollider2D::worldBounds() const { return boundsOf(localOutline()); }

std::vector<Vec2> PolygonCollider2D::localOutline() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + offset);
    return out;
}

std::vector<Vec2> PolygonCollider2D::worldPoints() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(transform().localToWorld(Vec3(p + offset)).xy());
    return out;
}

}  // namespace engine
