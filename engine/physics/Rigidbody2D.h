#pragma once
// A simulated body. Dynamic bodies fall with gravity, swing on joints and drive their object's
// transform; kinematic and static bodies are placed where their transforms are before every
// fixed step and keep no velocity of their own. Its shape and mass come from the colliders on the
// object and its children (density 1); without any a dynamic body weighs 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;  // negative falls upwards
    // Where the centre of mass sits relative to the one the colliders give, in the body's own
    // (turned, unscaled) frame: zero keeps the colliders' centre.
    Vec2 centerOfMass;

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    // Kinematic, or dynamic again; applied at the next fixed step.
    void setKinematic(bool kinematic);
    // World units per second; zero before the body's first step.
    Vec2 velocity() const;
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;  // owned by the physics world
};

}  // namespace engine
