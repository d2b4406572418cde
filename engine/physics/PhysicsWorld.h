#pragma once
// The physics room of one engine (engine.room<PhysicsWorld>()): the enabled colliders, bodies
// and hinges of its active objects, the simulation run at every fixed step (Phase::FixedStep),
// the point queries behind Physics2D, and the press moments on colliders (Phase::Press).
//
// A fixed step first brings the simulation up to the transforms (new or changed bodies, shapes,
// masses and hinges; kinematic and static bodies to their transforms; dynamic ones only when
// something else moved them), then steps it, then writes dynamic bodies back to their
// transforms. Colliders without a Rigidbody2D on their object or a parent only answer queries:
// they do not push bodies.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PressRouter.h"

namespace engine {

class Collider2D;
class Engine;
class HingeJoint2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;  // (0, -9.81) to begin with
    void setGravity(Vec2 gravity);

    // Components join on enable and leave on disable or destroy.
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(HingeJoint2D& joint);
    void remove(HingeJoint2D& joint);

    // See Physics2D: the hits front-most first, at most maxResults; results holds exactly them.
    int overlapPoint(Vec2 p, std::vector<Collider2D*>& results, int maxResults,
                     unsigned layerMask) const;
    // Puts colliders in front-most-first order (Physics2D.h gives the rule).
    static void sortFrontToBack(std::vector<Collider2D*>& colliders);

    // One simulation step of dt seconds; the engine runs it at every fixed step.
    void step(float dt);
    const PressRouter& presses() const { return presses_; }
    PressRouter& presses() { return presses_; }

private:
    struct Sim;
    std::unique_ptr<Sim> sim_;
    PressRouter presses_;
};

}  // namespace engine
