#pragma once
// Registers the physics room's components with their scene fields:
//   BoxCollider2D     offset, size, isTrigger (and every component's "enabled")
//   PolygonCollider2D offset, points ([[x, y], ...]), isTrigger
//   Rigidbody2D       bodyType ("Dynamic", "Kinematic" or "Static"), gravityScale, centerOfMass
//   HingeJoint2D      connectedBody, anchor, connectedAnchor, useLimits, lowerAngle, upperAngle
namespace engine {
class ComponentRegistry;
void registerPhysicsComponents(ComponentRegistry& registry);
}  // namespace engine
