/*
 * Runs bodies, colliders and hinges in a small world and reads the outcome back from transforms,
 * velocities and the log. A dynamic body writes its motion to its transform, while a kinematic one
 * takes its place from it; several tests change a field or a transform in mid-run to see that the
 * simulation picks it up. The tests build their objects, advance the world by seconds or frames,
 * and then compare. Positions reached by simulation are compared with a tolerance, and held ones
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Holds references into the world that made the object, so it must not be used after that world is
// gone or the object or body is destroyed.
struct Body {
    GameObject& object;
    Rigidbody2D& rb;
};

// Places the object before any physics component is added, so that the body starts at the given
// position. The box keeps its default size.
Body makeBody(testing_support::World& w, const char* name, Vec3 at) {
    GameObject& o = w.engine.createObject(name);
    o.transform().setLocalPosition(at);
    o.addComponent<BoxCollider2D>();
    return {o, o.addComponent<Rigidbody2D>()};
}

TEST(Rigidbody, FallsWithItsGravityScale) {
    struct Case {
        float gravityScale;
        float dy;  // after one second, about
    } cases[] = {{1, -4.9f}, {0, 0}, {-0.5f, 2.45f}};
    // Distance fallen from rest is g * t * t / 2, so with g near 9.8 one second gives 4.9 down at
    // scale 1, and 2.45 up at scale -0.5.
    for (const Case& c : cases) {
        testing_support::World w;
        Body b = makeBody(w, "crate", {0, 10, 3});
        b.rb.gravityScale = c.gravityScale;
        w.seconds(1);
        const Vec3 p = b.object.transform().position();
        EXPECT_NEAR(p.y - 10, c.dy, 0.15f) << c.gravityScale;
        // From rest, speed is g * t and distance half of g * t * t, so after exactly one second
        // the speed is twice the distance.
        EXPECT_NEAR(b.rb.velocity().y, c.dy * 2, 0.3f) << c.gravityScale;
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.z, 3);  // depth is the transform's own
    }
}

TEST(Rigidbody, DynamicBodyTakesAScriptsMove) {
    testing_support::World w;
    Body b = makeBody(w, "crate", {0, 0, 0});
    w.seconds(0.5f);
    // Writing the transform of a dynamic body moves the body there without touching its speed. By
    // now it falls at about 0.5 * 9.8 = 4.9 units a second, so the few frames that follow take it
    // a little below 20 but nowhere near 19.
    b.object.transform().setPosition({5, 20, 0});
    w.frames(3);  // one or two steps
    const Vec3 p = b.object.transform().position();
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_LT(p.y, 20);
    EXPECT_GT(p.y, 19);
    EXPECT_LT(b.rb.velocity().y, -4);  // it keeps falling as it was
}

TEST(Rigidbody, KinematicFollowsItsTransformAndCarriesWhatHangsOnIt) {
    testing_support::World w;
    Body arm = makeBody(w, "arm", {0, 0, 0});
    arm.rb.bodyType = Rigidbody2D::BodyType::Kinematic;
    Body bob = makeBody(w, "bob", {0, -2, 0});
    auto& hinge = bob.object.addComponent<HingeJoint2D>();
    hinge.connectedBody = &arm.rb;
    // The anchor is in the bob's own space: (0, -2) + (0, 2) = (0, 0), the arm's origin, so the
    // hinge starts out satisfied and does not jerk the bob.
    hinge.anchor = {0, 2};  // the bob hangs 2 below the arm's origin
    w.seconds(0.5f);
    EXPECT_EQ(arm.object.transform().position(), Vec3(0, 0, 0));  // gravity does not move it
    arm.object.transform().setPosition({3, 1, 0});
    // The arm jumps in one go, and the bob needs time to be pulled after it before the pin is
    // measured.
    w.seconds(2);
    EXPECT_EQ(arm.object.transform().position(), Vec3(3, 1, 0));
    EXPECT_EQ(arm.rb.velocity(), Vec2(0, 0));
    // The pin follows the arm: the bob's anchor point sits on the arm's origin.
    const Vec3 pin = bob.object.transform().localToWorld(Vec3(0, 2, 0));
    EXPECT_NEAR(pin.x, 3, 0.05f);
    EXPECT_NEAR(pin.y, 1, 0.05f);
}

TEST(Rigidbody, SwitchingKinematicHoldsAndReleases) {
    testing_support::World w;
    Body b = makeBody(w, "crate", {0, 0, 0});
    w.seconds(0.5f);
    b.rb.setKinematic(true);
    EXPECT_TRUE(b.rb.isKinematic());
    // The position to hold is read after these frames, once the switch has reached the simulation;
    // read earlier, it might still differ from where the body comes to rest.
    w.frames(2);
    const Vec3 held = b.object.transform().position();
    EXPECT_EQ(b.rb.velocity(), Vec2(0, 0));
    w.seconds(0.5f);
    EXPECT_EQ(b.object.transform().position(), held);
    b.rb.setKinematic(false);
    w.seconds(0.5f);
    // Half a second of free fall from rest covers about 9.8 * 0.25 / 2 = 1.2 units, so a drop of
    // 0.5 leaves ample room.
    EXPECT_LT(b.object.transform().position().y, held.y - 0.5f);
}

// A bar hinged at its left end: its collider lies to the right of the pin, so it falls clockwise.
struct Bar {
    GameObject& object;
    Rigidbody2D& rb;
    HingeJoint2D& hinge;
};

// The box is 2 wide and shifted by 1, so it spans x from 0 to 2 in the bar's space and its left
// end lies on the object's origin. Since connectedAnchor equals the starting position, the pin
// holds from the first step without a correction.
Bar makeBar(testing_support::World& w, Vec3 at) {
    GameObject& o = w.engine.createObject("bar");
    o.transform().setLocalPosition(at);
    auto& box = o.addComponent<BoxCollider2D>();
    box.size = {2, 0.2f};
    box.offset = {1, 0};
    auto& rb = o.addComponent<Rigidbody2D>();
    auto& hinge = o.addComponent<HingeJoint2D>();
    hinge.connectedAnchor = at.xy();  // world space: no connected body
    return {o, rb, hinge};
}

TEST(HingeJoint, LimitsHoldTheRotation) {
    struct Case {
        bool useLimits;
        // A free bar released level swings through straight down at -90 and up the other side
        // towards -180. With limits it must stop near -30, give or take 3 degrees.
        float from, to;  // the lowest angle reached lies between these
    } cases[] = {{true, -33, -27}, {false, -185, -150}};  // free, it swings down and up again
    for (const Case& c : cases) {
        testing_support::World w;
        Bar bar = makeBar(w, {4, 3, 0});
        bar.hinge.useLimits = c.useLimits;
        bar.hinge.lowerAngle = -30;
        bar.hinge.upperAngle = 30;
        float lowest = 0, farthest = 0;
        // The extremes are gathered frame by frame, because the bar swings back and its final
        // angle would not show how far it went.
        for (int i = 0; i < 180; ++i) {
            w.frames(1);
            lowest = std::min(lowest, bar.object.transform().eulerAngles().z);
            farthest = std::max(farthest, distance(bar.object.transform().position(), {4, 3, 0}));
        }
        EXPECT_GE(lowest, c.from) << c.useLimits;
        EXPECT_LE(lowest, c.to) << c.useLimits;
        EXPECT_LT(farthest, 0.05f) << c.useLimits;  // the pin stays where it is
    }
}

TEST(HingeJoint, FollowsAMovedAnchorAndWarnsWithoutABody) {
    testing_support::World w;
    Bar bar = makeBar(w, {0, 0, 0});
    bar.hinge.useLimits = true;  // keep it still: limits at 0
    w.frames(6);
    // Moving the anchor of a running hinge must drag the bar along, not merely affect hinges made
    // later.
    bar.hinge.connectedAnchor = {2, 0};
    w.seconds(2);
    EXPECT_NEAR(bar.object.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(bar.object.transform().position().y, 0, 0.05f);

    // Capturing starts here so that the count covers the loose hinge alone. Six frames with one
    // warning show that it is not repeated per frame.
    LogCapture log;
    GameObject& loose = w.engine.createObject("loose");
    loose.addComponent<HingeJoint2D>();
    w.frames(6);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("HingeJoint2D on loose needs an enabled Rigidbody2D"));
}

TEST(Rigidbody, CentreOfMassOffsetTurnsAHingedBody) {
    for (float offset : {0.f, 0.5f}) {
        testing_support::World w;
        GameObject& o = w.engine.createObject("grandfather");
        o.addComponent<BoxCollider2D>();  // centred on the pin: balanced
        auto& rb = o.addComponent<Rigidbody2D>();
        o.addComponent<HingeJoint2D>();
        w.frames(3);
        // Set after the simulation has started, so the change must reach a live body. With the
        // mass centre on the pin gravity has no lever; moved 0.5 to the right, it turns the box
        // clockwise, which is negative.
        rb.centerOfMass = {offset, 0};
        w.frames(12);
        if (offset == 0)
            EXPECT_NEAR(rb.angularVelocity(), 0, 0.01f);
        else
            EXPECT_LT(rb.angularVelocity(), -10);  // degrees per second, clockwise
    }
}

TEST(Rigidbody, CollidersBelowABodyAreItsShapeUntilTheBodyGoes) {
    testing_support::World w;
    Body floor = makeBody(w, "floor", {0, 0, 0});
    floor.object.getComponent<BoxCollider2D>()->size = {10, 1};
    floor.rb.bodyType = Rigidbody2D::BodyType::Static;
    GameObject& crate = w.engine.createObject("crate");
    crate.transform().setLocalPosition({0, 3, 0});
    auto& crateBody = crate.addComponent<Rigidbody2D>();
    // The collider sits on a child while the body is on the parent, so the body has to gather
    // shapes from the objects below it.
    w.engine.createObject("box", &crate).addComponent<BoxCollider2D>();
    w.seconds(2);
    // The floor is 1 high and centred on 0, so its top is at 0.5; half the height of the box above
    // that puts the crate at 1.
    EXPECT_NEAR(crate.transform().position().y, 1, 0.05f);  // the box rests on the floor
    w.engine.destroy(floor.rb);  // its collider stays, answering queries only
    w.seconds(1);
    // Without a body the floor no longer holds anything up. One second of fall is about 4.9 units,
    // well past -1.
    EXPECT_LT(crate.transform().position().y, -1);
    w.engine.destroy(crateBody);
    const Vec3 at = crate.transform().position();
    w.seconds(0.5f);
    EXPECT_EQ(crate.transform().position(), at);
}

TEST(Rigidbody, ConcavePolygonBodiesAndDisabledBodiesAreSafe) {
    testing_support::World w;
    GameObject& o = w.engine.createObject("tree");
    auto& poly = o.addComponent<PolygonCollider2D>();
    // An L with an inner corner at (1, 1), which has to be cut into convex pieces. The last point
    // lies on the straight left edge and is given twice, so flat and repeated corners are covered
    // too.
    poly.points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 1.5f}, {0, 1.5f}};
    auto& rb = o.addComponent<Rigidbody2D>();
    w.seconds(0.5f);
    EXPECT_LT(o.transform().position().y, -0.5f);
    rb.setEnabled(false);  // the collider stays, answering queries only
    // Taken right after disabling, with no frame between, so even one further step of falling
    // would show as a difference.
    const Vec3 at = o.transform().position();
    w.seconds(0.5f);
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));
    rb.setEnabled(true);
    w.seconds(0.5f);
    EXPECT_LT(o.transform().position().y, at.y - 0.5f);
    w.engine.destroy(o);
    // The object went away with a live body; these frames step the simulation without it.
    w.frames(3);
}

}  // namespace
