/*
 * Enters and leaves the physics world as the component is enabled, disabled or destroyed, and
 * reads speeds from the simulated body, giving zero while there is none.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::setKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

float Rigidbody2D::angularVelocity() const {
    // Box2D turns in radians per second; dividing brings pi back to 180.
    return body_ ? body_->GetAngularVelocity() / kDegToRad : 0.f;
}

void Rigidbody2D::onEnable() {
    if (Engine* e = engine()) e->room<PhysicsWorld>().add(*this);
}

void Rigidbody2D::onDisable() {
    if (Engine* e = engine())
        if (auto* w = e->findRoom<PhysicsWorld>()) w->remove(*this);
}

void Rigidbody2D::onDestroy() { onDisable(); }

}  // namespace engine
