/*
 * Checks how finger input becomes enter, drag and exit calls on touch objects, and how the event
 * list behaves when handlers change during an invoke. The routing tests create recorders that
 * write their calls to a shared log, then call router(), which runs the frame in which they pick
 * up the input manager. They move fingers in world units through the touch world, or in pixels
 * through screenDown(), and compare the log with the expected order of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/EventList.h"
#include "app/core/InputManager.h"
#include "app/core/TouchObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "tests/app/core/TouchTestWorld.h"

using namespace Brightfold;
using engine::Vec2;
using engine::Vec3;
using Calls = std::vector<std::string>;

namespace {

// Writes each touch call to the log as "name:call". The log pointer starts null and is used
// unchecked, so it must be set before the first touch, as object() does.
struct Recorder : TouchObject {
    Calls* log = nullptr;
    void TouchEnter() override { log->push_back(name() + ":enter"); }
    void TouchDrag() override { log->push_back(name() + ":drag"); }
    void TouchExit() override { log->push_back(name() + ":exit"); }
    void TouchDragExit() override { log->push_back(name() + ":dragexit"); }
    InputData state() const { return InputState(); }
};

struct Routing : ::testing::Test {
    testing_support::TouchTestWorld t;
    // This reference binds to a member of t, so it has to be declared after it.
    testing_support::World& w = t.w;
    Calls log;

    // A touch object; with a 2 x 2 box collider unless it listens for touches on nothing.
    Recorder& object(const char* name, Vec3 at = {}, bool withoutCollider = false) {
        auto& o = w.engine.createObject(name);
        o.transform().setPosition(at);
        if (!withoutCollider) t.box(o);
        auto& r = o.addComponent<Recorder>();
        r.log = &log;
        r.touchWithoutCollider = withoutCollider;
        return r;
    }
    // Call this after creating the objects: those added later have not started and do not yet have
    // the router.
    InputManager& router() {
        w.frames(1);  // touch objects take the router when they start
        InputManager* r = InputManager::I(w.engine);
        EXPECT_NE(r, nullptr);
        return *r;
    }
    void screenDown(int id, Vec2 screen) { w.engine.input().setFinger(id, true, screen); }
};

TEST_F(Routing, ATapExitsWithoutDragAndADragEndsWithADragExit) {
    Recorder& a = object("a");
    a.dragable = true;
    InputManager& r = router();
    int dragged = 0, touched = 0;
    auto onDrag = r.Dragged.connect([&] { ++dragged; });
    auto onTouch = a.OnTouch.connect([&] { ++touched; });

    t.down({0.2f, 0});
    // The view is 10 units high and 10 * 1024 / 768 = 13.33 wide, so this move is 0.2 / 13.33 =
    // 0.015 across and 0.1 / 10 = 0.01 up.
    t.down({0.4f, 0.1f});  // 0.015 + ... viewport units: still a tap
    t.up();
    EXPECT_EQ(log, (Calls{"a:enter", "a:exit"}));
    EXPECT_EQ(dragged, 0);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(a.state().state, InputData::Exited);

    log.clear();
    t.down({0.2f, 0});
    t.down({1.2f, 0});  // 0.075 viewport units: a drag from here on
    t.down({1.7f, 0.5f});
    t.up();
    // A drag replaces the plain exit with a drag exit, so a touch ends with one or the other and
    // not both.
    EXPECT_EQ(log, (Calls{"a:enter", "a:drag", "a:drag", "a:dragexit"}));
    EXPECT_EQ(dragged, 2);
    // The object kept its grip: its origin stays 0.2 left of the finger.
    EXPECT_NEAR(a.transform().position().x, 1.5f, 1e-4);
    EXPECT_NEAR(a.transform().position().y, 0.5f, 1e-4);
    // The swipe covers only the last step, from 1.2 to 1.7, as a fraction of the view's width: 0.5
    // / 13.33 = 0.0375.
    EXPECT_NEAR(a.state().swipeDirection.x, 0.5f / (2 * 5 * 1024.f / 768.f), 1e-4);
    EXPECT_EQ(a.state().state, InputData::ExitedAfterDrag);
    EXPECT_FALSE(r.wasDrag);
}

TEST_F(Routing, AFingerOnAHudColliderGoesToTheHudEvenOverGameObjects) {
    auto& hudCam = w.engine.createObject("Main Camera 1");
    // This camera looks at the area around x = 100, so the middle of the screen shows "hud"
    // through it and "game" through the main camera. One tap there could hit either.
    hudCam.transform().setPosition({100, 0, -10});
    hudCam.addComponent<engine::Camera>().orthographic = false;
    object("game");
    Recorder& hud = object("hud", {100, 0, 0});
    hud.gameObject().setLayer(engine::Layers::HUDController);
    // Capturing starts before router(), because the warning is logged during the frame that it
    // runs.
    engine::LogCapture capture;
    router();
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning,
                                 "Camera Input won't work on perspective camera, please set to "
                                 "orthographic"));
    t.tap({0, 0});  // the warning is all: input goes on
    EXPECT_EQ(log, (Calls{"hud:enter", "hud:exit"}));
}

TEST_F(Routing, ASwallowingObjectKeepsTheTouchFromTheObjectsBehindIt) {
    struct Case {
        bool swallow;
        Calls calls;
    } cases[] = {
        {true, {"front:enter", "front:drag", "front:dragexit"}},
        {false,
         {"front:enter", "back:enter", "front:drag", "back:drag", "front:dragexit",
          "back:dragexit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swallow);
        // Both objects stand at the origin under the same finger, so only swallowTouch decides
        // whether "back" hears of it.
        Recorder& front = object("front");
        Recorder& back = object("back");
        front.swallowTouch = c.swallow;
        router();
        log.clear();
        t.down({0, 0});
        t.down({2, 0});
        t.up();
        EXPECT_EQ(log, c.calls);
        // Both objects go before the next case, and the frame lets the removal finish; otherwise
        // old recorders would add calls to the next log.
        w.engine.destroy(front.gameObject());
        w.engine.destroy(back.gameObject());
        w.frames(1);
    }
}

TEST_F(Routing, ATouchOnNothingGoesToTheObjectsThatListenWithoutACollider) {
    Recorder& free = object("free", {0, 0, 1}, true);
    object("boxed", {4, 3});
    router();
    // The box of "boxed" covers 3 to 5 across and 2 to 4 up, so this touch hits no collider.
    t.down({-2, -1});
    EXPECT_EQ(log, (Calls{"free:enter"}));
    EXPECT_TRUE(free.noCollider);
    EXPECT_NEAR(free.state().currentPos.x, -2, 1e-4);
    EXPECT_NEAR(free.state().currentPos.z, 1, 1e-4);  // at the object's own depth
    // This step is 0.1 / 13.33 = 0.0075 of the view's width, too little for a drag.
    t.down({-1.9f, -1});
    EXPECT_EQ(log.size(), 1u);  // not a drag yet
    t.down({-1, -0.5f});
    t.up();
    // Unlike a touch on a collider, this one ends with a plain exit even after a drag.
    EXPECT_EQ(log, (Calls{"free:enter", "free:drag", "free:exit"}));
    EXPECT_NEAR(free.state().currentPos.x, -1, 1e-4);

    // A touch that lands on a collider is not theirs.
    log.clear();
    t.tap({4, 3});
    EXPECT_EQ(log, (Calls{"boxed:enter", "boxed:exit"}));
}

TEST_F(Routing, ASecondFingerReportsTheTwoFingerEventAndSwallowsTheEndOfTheTouch) {
    object("a");
    InputManager& r = router();
    Calls pinch;
    auto onPinch = r.TwoFingerTouchEvent.connect([&](Vec3 p, Vec3 q, bool landed) {
        pinch.push_back(std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(q.x)) + (landed ? " landed" : ""));
    });
    t.down({0, 0});  // finger 0 on a, at screen x 512
    screenDown(1, {100, 100});
    // Two frames give two reports, and only the first is marked as landed.
    w.frames(2);
    screenDown(1, {150, 100});
    w.frames(1);
    w.engine.input().setFinger(1, false, {150, 100});
    w.frames(1);
    t.down({2, 0});  // a long way, but the touch is a pinch now
    t.up();
    // The last entry comes from the frame in which the second finger lifts, reported with its
    // final position.
    EXPECT_EQ(pinch, (Calls{"512,100 landed", "512,100", "512,150", "512,150"}));
    // The first finger is still down after the pinch, but its move and release bring neither a
    // drag nor an exit.
    EXPECT_EQ(log, (Calls{"a:enter"}));

    // The next touch starts afresh; the object left behind by the pinch is not dragged.
    log.clear();
    t.down({0, 0});
    t.down({2, 0});
    t.up();
    EXPECT_EQ(log, (Calls{"a:enter", "a:drag", "a:dragexit"}));
}

TEST_F(Routing, APinchWhoseFingersLiftTogetherDoesNotSwallowTheNextTap) {
    object("a");
    router();
    // At 76.8 pixels a unit, these fingers land about 5.4 and 2.8 units left of the middle, clear
    // of the box on "a", so the log holds only the later tap.
    screenDown(0, {100, 100});
    screenDown(1, {300, 100});
    w.frames(2);
    w.engine.input().setFinger(0, false, {100, 100});
    w.engine.input().setFinger(1, false, {300, 100});
    // Both fingers go up within the same frame, so no single finger is left whose release could
    // end the pinch.
    w.frames(1);
    t.tap({0, 0});
    EXPECT_EQ(log, (Calls{"a:enter", "a:exit"}));
}

TEST(EventListTest, HandlersRemovedOrAddedDuringAnInvokeWaitForTheirTurn) {
    EventList<int> list;
    Calls calls;
    // Declared before the first handler, which captures it by reference and disconnects it later,
    // once it has been assigned.
    engine::Connection second;
    std::vector<engine::Connection> added;
    engine::Connection first = list.connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.disconnect();
        added.push_back(
            list.connect([&](int w) { calls.push_back("added " + std::to_string(w)); }));
    });
    second = list.connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    list.invoke(1);
    list.invoke(2);
    // The second handler is removed before its turn in the first invoke and never runs. A handler
    // added during an invoke waits for the next one, so the one added by "first 1" runs at 2 and
    // the one added by "first 2" does not run at all.
    EXPECT_EQ(calls, (Calls{"first 1", "first 2", "added 2"}));
    // The three left are the first handler and the two it added, one in each invoke.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(second.connected());
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(first.connected());
}

}  // namespace
