#pragma once
// An axis-aligned box in its object's local space, centred on offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    bool overlapPoint(Vec2 worldPoint) const override;
    Rect worldBounds() const override;
    // Corners counter-clockwise from the bottom left.
    std::vector<Vec2> localOutline() const override;
};

}  // namespace engine
