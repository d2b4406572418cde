/*
 * Loads fixture scenes through the engine and compares the physics components they produce with
 * the values expected of them. The first test walks from the loaded objects to their colliders,
 * bodies and hinge, then runs the simulation briefly to see that the loaded values act together.
 * The second loads scenes holding a malformed value and expects the load to fail with an error
 * naming the object, the component and the field.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(PhysicsSceneFields, ScenesSetEveryField) {
    testing_support::World w(testing_support::sourcePath("tests/engine/physics/fixtures"));
    ASSERT_TRUE(w.engine.loadSceneNow("Swing"));
    GameObject* swing = w.engine.find("swing");
    ASSERT_NE(swing, nullptr);
    // The checks below tell the two boxes apart by index, so they rely on getComponents() giving
    // them in a fixed order: the trigger first, the disabled one second.
    const auto boxes = swing->getComponents<BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->offset, Vec2(0, -1));
    EXPECT_EQ(boxes[0]->size, Vec2(0.5f, 2));
    EXPECT_TRUE(boxes[0]->isTrigger);
    EXPECT_FALSE(boxes[1]->enabled());
    auto* poly = swing->getComponent<PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->offset, Vec2(1, 1));
    EXPECT_EQ(poly->points, (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}));
    auto* rb = swing->getComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->gravityScale, -1);
    EXPECT_EQ(rb->centerOfMass, Vec2(0.2f, 0));
    auto* hinge = swing->getComponent<HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    // The reference must lead to the very body that sits on the other object, so pointers are
    // compared rather than values.
    EXPECT_EQ(hinge->connectedBody.get(), w.engine.find("frame")->getComponent<Rigidbody2D>());
    EXPECT_EQ(hinge->anchor, Vec2(0, 1));
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_EQ(hinge->lowerAngle, -45);
    EXPECT_EQ(hinge->upperAngle, 45);
    EXPECT_EQ(w.engine.find("frame")->getComponent<Rigidbody2D>()->bodyType,
              Rigidbody2D::BodyType::Static);
    w.seconds(0.5f);  // a kinematic body pinned to a static one stays put
    EXPECT_EQ(swing->transform().position(), Vec3(0, -1, 0));
    // The collider's origin is the swing's position plus the offset: (0, -1) + (1, 1) = (1, 0).
    // The tested point is therefore (0.2, 0.2) in the triangle's own coordinates, inside because
    // 0.2 + 0.2 is below 1.
    EXPECT_TRUE(poly->overlapPoint({1.2f, 0.2f}));
}

TEST(PhysicsSceneFields, BadValuesAreRefusedWithTheField) {
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {"BadBodyType", "crate: Rigidbody2D.bodyType: expected \"Dynamic\", \"Kinematic\" or"},
        {"BadPoints", "tree: PolygonCollider2D.points: expected an array of [x, y] points"},
    };
    for (const Case& c : cases) {
        testing_support::World w(testing_support::sourcePath("tests/engine/physics/fixtures"));
        // Capturing starts after the world is made, so the messages searched come from the load
        // itself.
        LogCapture log;
        EXPECT_FALSE(w.engine.loadSceneNow(c.scene));
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.scene;
    }
}

}  // namespace
