#pragma once
// A polygon given by its points in the object's local space (moved by offset); it may be concave.
// Points inside follow the even-odd rule.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    bool overlapPoint(Vec2 worldPoint) const override;
    Rect worldBounds() const override;
    std::vector<Vec2> localOutline() const override;
    // The points in world space, offset applied.
    std::vector<Vec2> worldPoints() const;
};

}  // namespace engine
