/*
 * Enters the hinge in its engine's physics world while it is enabled; the joint itself is made
 * later, in the world's step.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void HingeJoint2D::onEnable() {
    if (Engine* e = engine()) e->room<PhysicsWorld>().add(*this);
}

void HingeJoint2D::onDisable() {
    if (Engine* e = engine())
        if (auto* w = e->findRoom<PhysicsWorld>()) w->remove(*this);
}

void HingeJoint2D::onDestroy() { onDisable(); }

}  // namespace engine
