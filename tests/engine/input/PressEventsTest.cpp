/*
 * Drives a whole engine world to check how finger 0 becomes press, drag and release calls on the
 * object under it. A test places objects with a box collider and a PressLog, sets the finger on
 * the engine's input, runs a frame and compares the journal. All logs of a test write to one
 * journal, so it shows the order across objects, and the frame number in each entry shows when a
 * call came. World points are turned into screen points through the camera, so the camera must
 * exist before a finger is placed that way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Writes "name:moment@frame" for every press moment it hears.
struct PressLog : Component {
    // The journal is borrowed, not owned, so it has to live longer than the component.
    explicit PressLog(std::vector<std::string>* journal) : log(journal) {}
    void note(const char* what) {
        log->push_back(name() + ":" + what + "@" + std::to_string(engine()->frameCount()));
    }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
    std::vector<std::string>* log;
};

using Journal = std::vector<std::string>;

struct PressEvents : ::testing::Test {
    Journal log;  // outlives the world
    testing_support::World w;
    Camera* camera = nullptr;

    PressEvents() {
        // The name matters: once this object is renamed, presses stop, as NoMainCameraNoPresses
        // shows.
        GameObject& cam = w.engine.createObject("Main Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
    }
    GameObject& target(const char* name, Vec2 at, Vec2 size = {2, 2}) {
        GameObject& o = w.engine.createObject(name);
        o.transform().setLocalPosition(Vec3(at));
        // The box is centred on the object, so the default size of 2 by 2 reaches 1 unit to each
        // side.
        o.addComponent<BoxCollider2D>().size = size;
        o.addComponent<PressLog>(&log);
        return o;
    }
    Vec2 screen(Vec2 world) const { return camera->worldToScreenPoint(Vec3(world)).xy(); }
    // Finger 0 at a world point, then one frame.
    void finger(bool down, Vec2 world) {
        // The finger is set before the frame runs, so that same frame already reports it; the
        // first call in a fresh world logs as frame 1.
        w.engine.input().setFinger(0, down, screen(world));
        w.frames(1);
    }
};

TEST_F(PressEvents, DownThenDragEveryLaterFrameThenUp) {
    target("pig", {3, 1});
    finger(true, {3, 1});      // frame 1
    finger(true, {3, 1});      // 2: stationary
    finger(true, {3.5f, 1});   // 3: moved
    finger(false, {3.5f, 1});  // 4
    // Two idle frames after the release must add nothing to the journal.
    w.frames(2);
    EXPECT_EQ(log, (Journal{"pig:down@1", "pig:drag@2", "pig:drag@3", "pig:up@4"}));
}

TEST_F(PressEvents, ReleaseOrCancelAnywhereStillEndsThePress) {
    target("pig", {0, 0});
    finger(true, {0, 0});
    finger(true, {6, 4});  // far off the collider
    finger(false, {6, 4});
    EXPECT_EQ(log, (Journal{"pig:down@1", "pig:drag@2", "pig:up@3"}));
    log.clear();
    finger(true, {0, 0});
    // The first press took frames 1 to 3, so this one goes down in frame 4 and the cancel ends it
    // in frame 5 with an ordinary up.
    w.engine.input().cancelAll();
    w.frames(1);
    EXPECT_EQ(log, (Journal{"pig:down@4", "pig:up@5"}));
}

TEST_F(PressEvents, OnlyAPressThatBeginsOnTheColliderCounts) {
    target("pig", {0, 0});
    finger(true, {5, 0});  // begins beside it, then slides onto it
    finger(true, {0, 0});
    finger(false, {0, 0});
    w.engine.input().setFinger(1, true, screen({0, 0}));  // another finger never presses
    w.frames(2);
    EXPECT_TRUE(log.empty());
}

// Two overlapping colliders under the finger: which one the press goes to.
struct Overlap {
    const char* layer;  // null: no renderer
    int order;
    float z;
    // The object's own layer, which is separate from the renderer's sorting layer above.
    int objectLayer;
};
struct FrontCase {
    const char* what;
    Overlap a, b;
    const char* pressed;
};

TEST(PressEventsFrontMost, ThePressGoesToTheFrontMostCollider) {
    const FrontCase cases[] = {
        {"sorting layer first", {"Front", 0, 0, 0}, {"Default", 9, -5, 0}, "a"},
        {"then sorting order", {"Front", 1, 0, 0}, {"Front", 2, 0, 0}, "b"},
        {"then nearer", {"Front", 1, -1, 0}, {"Front", 1, 1, 0}, "a"},
        {"drawn before undrawn", {nullptr, 0, -5, 0}, {"Background", 0, 5, 0}, "b"},
        {"undrawn: nearer", {nullptr, 0, 2, 0}, {nullptr, 0, 1, 0}, "b"},
        {"Ignore Raycast is never pressed", {"UI", 0, 0, 2}, {"Background", 0, 0, 0}, "b"},
        {"a full tie: scene order", {"Front", 0, 0, 0}, {"Front", 0, 0, 0}, "a"},
    };
    // Each case gets a fresh world and journal, so its press always falls in frame 1.
    for (const FrontCase& c : cases) {
        Journal log;
        testing_support::World w;
        GameObject& cam = w.engine.createObject("Main Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        cam.addComponent<Camera>();
        for (auto [name, o] : {std::pair{"a", c.a}, std::pair{"b", c.b}}) {
            GameObject& g = w.engine.createObject(name);
            g.setLayer(o.objectLayer);
            g.transform().setLocalPosition({0, 0, o.z});
            // Without a renderer the order field is unused, and the object ranks behind any drawn
            // one even when it is nearer: z -5 loses to a drawn z 5.
            if (o.layer) {
                auto& r = g.addComponent<Renderer>();
                r.sortingLayer = o.layer;
                r.sortingOrder = o.order;
            }
            g.addComponent<BoxCollider2D>();
            g.addComponent<PressLog>(&log);
        }
        // The middle of the screen, which this camera maps to world (0, 0), inside both boxes.
        w.engine.input().setFinger(0, true, {512, 384});
        w.frames(1);
        // Comparing the whole journal also proves that the collider behind heard nothing.
        EXPECT_EQ(log, (Journal{std::string(c.pressed) + ":down@1"})) << c.what;
    }
}

TEST_F(PressEvents, OutsideTheFrontOneTheOneBehindIsPressed) {
    GameObject& back = target("back", {0, 0}, {4, 4});
    back.addComponent<Renderer>().sortingOrder = 1;
    GameObject& front = target("front", {0, 0});
    front.addComponent<Renderer>().sortingOrder = 2;
    // Both boxes contain (0.5, 0.5) and sorting order 2 wins; (1.5, 1.5) lies outside front, which
    // ends at 1, but inside back, which ends at 2.
    finger(true, {0.5f, 0.5f});
    finger(false, {0.5f, 0.5f});
    finger(true, {1.5f, 1.5f});
    finger(false, {1.5f, 1.5f});
    EXPECT_EQ(log, (Journal{"front:down@1", "front:up@2", "back:down@3", "back:up@4"}));
}

TEST_F(PressEvents, EveryComponentHearsItEvenDisabledOnes) {
    GameObject& pig = target("pig", {0, 0});
    // A second log on the same object, switched off, so each moment must appear twice.
    pig.addComponent<PressLog>(&log).setEnabled(false);
    finger(true, {0, 0});
    finger(false, {0, 0});
    EXPECT_EQ(log, (Journal{"pig:down@1", "pig:down@1", "pig:up@2", "pig:up@2"}));
}

TEST_F(PressEvents, NoMainCameraNoPresses) {
    target("pig", {0, 0});
    const Vec2 at = screen({0, 0});
    camera->gameObject().setName("Other Camera");
    w.engine.input().setFinger(0, true, at);
    w.frames(2);
    w.engine.input().setFinger(0, false, at);
    w.frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PressEvents, TheCameraMovesTheHitPoint) {
    target("pig", {10, 0});
    // With the camera at x 10 the middle of the screen hits the pig, which spans x 9 to 11; an
    // unmoved camera would hit x 0.
    camera->transform().setLocalPosition({10, 0, -10});
    w.engine.input().setFinger(0, true, {512, 384});  // the middle of the screen
    w.frames(1);
    EXPECT_EQ(log, (Journal{"pig:down@1"}));
}

TEST_F(PressEvents, AnObjectGoneMidPressHearsNoMore) {
    GameObject& pig = target("pig", {0, 0});
    finger(true, {0, 0});
    w.engine.destroy(pig);
    // The destroyed pig still hears the drag of this frame, so the removal takes effect after the
    // press calls; by the next frame it is gone and gets no up.
    finger(true, {0, 0});
    finger(false, {0, 0});
    EXPECT_EQ(log, (Journal{"pig:down@1", "pig:drag@2"}));
    const PhysicsWorld* world = w.engine.findRoom<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    // The press must let go of its object, or it would keep a pointer to something destroyed.
    EXPECT_EQ(world->presses().pressedObject(), nullptr);
}

}  // namespace
