#pragma once
// A 2D shape on an object, for hit tests and, when a Rigidbody2D sits on the object or a parent,
// for the simulation. The shape lives in the object's local space (offset included), so it turns
// and scales with the object. Colliders count while enabled on an active object: they join the
// engine's physics world on enable and leave it on disable or destroy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;  // hit tests see it; the simulation lets bodies pass through

    virtual bool overlapPoint(Vec2 worldPoint) const = 0;
    // The world-axis box around the shape.
    virtual Rect worldBounds() const = 0;
    // The centre of worldBounds().
    Vec2 worldCenter() const;
    // The first enabled Rigidbody2D on this object or its parents; null for a collider that only
    // answers hit tests.
    Rigidbody2D* attachedRigidbody() const;
    // The outline in the object's local space, offset applied (box corners, polygon points).
    virtual std::vector<Vec2> localOutline() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // The point in this object's local space; false when the object is squashed flat (a zero
    // scale), which no point can hit.
    bool toLocal(Vec2 worldPoint, Vec2& local) const;
    Rect boundsOf(const std::vector<Vec2>& localPoints) const;
};

}  // namespace engine
