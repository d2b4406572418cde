#pragma once
// Pins its object's Rigidbody2D (which must sit on the same object) to a point: to the connected
// body, or to a fixed point of the world when there is none. The pin follows changes of the
// anchors at the next fixed step.
//
// Limits bound the object's rotation relative to the connected body (its world rotation without
// one), in degrees counter-clockwise, as the transform shows it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;

class HingeJoint2D : public Component {
public:
    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor;           // in this object's local space
    Vec2 connectedAnchor;  // in the connected body's local space; world space without one
    bool useLimits = false;
    float lowerAngle = 0, upperAngle = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
