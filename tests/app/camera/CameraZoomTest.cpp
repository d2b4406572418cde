/*
 * Drives the camera zoom with taps, pinches and drags and checks the camera, the close button and
 * the notifications. A touch on a zoomable object or a pinch reaches the controller, which moves
 * the camera over many frames, shows or hides the close button and writes "notify" lines to the
 * trace. The fixture builds a new world through build, which every test calls before anything
 * else. Taps and drags are given in world units, pinches in screen pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/camera/ButtonBase.h"
#include "app/camera/CameraPinchGesture.h"
#include "app/camera/CameraZoom.h"
#include "app/camera/CameraZoomObject.h"
#include "app/core/SimpleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/core/TouchTestWorld.h"
#include "tests/support/Sprites.h"

using namespace Brightfold;
using engine::Vec2;
using engine::Vec3;
using Calls = std::vector<std::string>;

namespace {

// How far short of its target the camera stops: it holds its place once the size is within
// 0.001 of the target size, with a share of its way of the same order still to go.
constexpr float kSettled = 3e-3f;

struct Zoom : ::testing::Test {
    std::unique_ptr<testing_support::TouchTestWorld> t;
    CameraZoom* zoom = nullptr;
    ButtonBase* close = nullptr;

    // A scene at one screen size: the controller on the camera, a close button riding along
    // with the camera, and two zoomable animated objects.
    void build(int width = 1024, int height = 768, bool withCloseButton = true) {
        t.reset();  // one engine at a time
        t = std::make_unique<testing_support::TouchTestWorld>("", "", width, height);
        auto& e = t->w.engine;
        e.settings().setString("camera_zoom_enabled", "on");
        // Half the height of the view in world units: 768 pixels show 7.68 units, so 100 pixels
        // make one unit at the default size.
        t->camera->orthographicSize = 3.84f;
        auto& camObject = t->camera->gameObject();
        zoom = &camObject.addComponent<CameraZoom>();
        camObject.addComponent<CameraPinchGesture>();
        if (withCloseButton) {
            auto& button = e.createObject("close_button", &camObject);
            // Relative to the camera, which stands at z -10, so the button lies at z 0 and stays
            // at the same place on the screen while the camera pans.
            button.transform().setLocalPosition({2, 1.5f, 10});
            button.addComponent<engine::SpriteRenderer>();
            t->box(button, {0.5f, 0.5f});
            close = &button.addComponent<ButtonBase>();
            zoom->closeButton = &button;
        }
        zoomable("farm_pig_sprite", {3, 1, 0});
        zoomable("farm_sheep_sprite", {1.5f, 0, 0});
        t->w.frames(1);
        // Drops the lines written while the scene was set up, so that notices reports only what
        // the test causes.
        e.trace().clear();
    }
    CameraZoomObject& zoomable(const char* name, Vec3 at) {
        auto& s = testing_support::makeSprite(
            t->w.engine, name, {{{"x_idle_loop", 1}, {"x_ontouch", 0.5f}}, "x_idle_loop"});
        s.transform().setPosition(at);
        t->box(s.gameObject(), {1, 1});
        return s.gameObject().addComponent<CameraZoomObject>();
    }
    Vec3 cameraAt() const { return t->camera->transform().position(); }
    // The zoom notifications since the last look, as "name:sender".
    Calls notices() {
        Calls out;
        for (auto& j : t->events("notify")) {
            const std::string name = j["name"];
            // Other notifications share the trace; only names that begin with "camera" are kept.
            if (name.rfind("camera", 0) != 0) continue;
            out.push_back(name + ":" +
                          (j["sender"].is_null() ? "-" : j["sender"].get<std::string>()));
        }
        // Clears the whole trace, not just the lines returned, so each call reports only what is
        // new. Tests also call it for this effect alone.
        t->w.engine.trace().clear();
        return out;
    }
    // Takes three frames: both fingers down, both moved, both lifted. The middle frame is needed
    // because a pinch shows only as a change of distance between two frames.
    void pinch(Vec2 a0, Vec2 b0, Vec2 a1, Vec2 b1) {
        auto& in = t->w.engine.input();
        in.setFinger(0, true, a0);
        in.setFinger(1, true, b0);
        t->w.frames(1);
        in.setFinger(0, true, a1);
        in.setFinger(1, true, b1);
        t->w.frames(1);
        in.setFinger(0, false, a1);
        in.setFinger(1, false, b1);
        t->w.frames(1);
    }
};

// The bounds depend on width divided by height. The sideways bound is 3.4 at 4:3 and 2.55 at 16:9,
// and wider screens keep the 16:9 values.
TEST_F(Zoom, PanBoundsFollowTheScreenShape) {
    struct Case {
        int width, height;
        float borderX, borderY;
    } cases[] = {{1024, 768, 3.4f, 1.95f},  // 4:3
                 {1920, 1080, 2.55f, 2},    // 16:9
                 {2164, 1000, 2.55f, 2},    // 2.164:1
                 {2500, 1000, 2.55f, 2}};   // 2.5:1
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        build(c.width, c.height);
        EXPECT_NEAR(t->w.engine.room<CameraZoom::Shared>().CAMERA_BORDER_X, c.borderX, 1e-5);
        EXPECT_NEAR(t->w.engine.room<CameraZoom::Shared>().CAMERA_BORDER_Y, c.borderY, 1e-5);
        // A zoom onto an object far outside heads for the corner of the bounds. It holds its
        // place once the size has settled, a hair short of the corner.
        CameraZoomObject& far = zoomable("far_sprite", {10, 10, 0});
        t->w.frames(1);
        zoom->zoom(&far, true);
        t->w.seconds(3);
        // The object lies at (10, 10), so reaching the border and not the object shows that the
        // target is held inside the bounds.
        EXPECT_NEAR(cameraAt().x, c.borderX, kSettled);
        EXPECT_NEAR(cameraAt().y, c.borderY, kSettled);
        EXPECT_NEAR(cameraAt().z, -10, 1e-5);
        t.reset();
    }
}

TEST_F(Zoom, ATapZoomsInAndTheCloseButtonZoomsBackOut) {
    build();
    t->tap({3, 1});
    EXPECT_TRUE(zoom->zoomedIn);
    // The order matters: first the object that was zoomed to, then the general status change,
    // which has no sender.
    EXPECT_EQ(notices(), (Calls{"cameraZoomIn:farm_pig_sprite", "cameraZoomStatusChanged:-"}));
    t->w.seconds(2);
    EXPECT_NEAR(cameraAt().x, 3, kSettled);
    EXPECT_NEAR(cameraAt().y, 1, kSettled);
    EXPECT_NEAR(t->camera->orthographicSize,
                t->w.engine.room<CameraZoom::Shared>().FINAL_ORTHOGRAPHIC_SIZE, 1e-3);
    EXPECT_FLOAT_EQ(close->currentColor.a, 1);
    EXPECT_FALSE(close->enabled());  // settled: no frames until the next Show or Hide

    // The button has moved with the camera, so its place is worked out from where the camera is
    // now.
    t->tap(t->camera->transform().position().xy() + Vec2{2, 1.5f});
    EXPECT_FALSE(zoom->zoomedIn);
    // The zoom out names the object being left, not the button that was tapped.
    EXPECT_EQ(notices(), (Calls{"cameraZoomOut:farm_pig_sprite", "cameraZoomStatusChanged:-"}));
    t->w.seconds(2);
    EXPECT_NEAR(cameraAt().x, 0, 1e-3);
    EXPECT_NEAR(t->camera->orthographicSize, 3.84f, 1e-3);
    EXPECT_FLOAT_EQ(close->currentColor.a, 0);
    // Zooming out takes the controller's handler off the button again, and an empty handler list
    // is what hides it.
    EXPECT_TRUE(close->getButtonPressed().empty());
    EXPECT_FALSE(close->col->enabled());
}

TEST_F(Zoom, ASecondFingerOrABlockKeepsATapFromZooming) {
    build();
    auto& in = t->w.engine.input();
    // Finger 1 rests on the screen while finger 0 taps, so the tap counts as part of a gesture
    // with two fingers.
    in.setFinger(1, true, {50, 50});
    t->tap({3, 1});
    EXPECT_FALSE(zoom->zoomedIn);
    in.setFinger(1, false, {50, 50});
    // Lets the lifted finger be seen before the next tap.
    t->w.frames(1);

    auto* pig = t->w.engine.find("farm_pig_sprite")->getComponent<CameraZoomObject>();
    // Uses up exactly one tap: the first one after it does nothing, the second zooms in.
    pig->BlockOnce();
    t->tap({3, 1});
    EXPECT_FALSE(zoom->zoomedIn);
    t->tap({3, 1});
    EXPECT_TRUE(zoom->zoomedIn);
}

TEST_F(Zoom, APinchClosingZoomsOutAndOpeningZoomsBackToTheLastObject) {
    build();
    // The fingers go from 200 to 300 pixels apart. Opening returns to the last object, and there
    // is none yet.
    pinch({300, 100}, {500, 100}, {250, 100}, {550, 100});  // opens, but nothing was selected
    EXPECT_FALSE(zoom->zoomedIn);
    EXPECT_TRUE(notices().empty());

    t->tap({3, 1});
    notices();
    // From 200 to 160 pixels apart. Together with the 20-pixel pinch below, this places the
    // threshold above 20 and no higher than 40.
    pinch({300, 100}, {500, 100}, {320, 100}, {480, 100});  // closes by 40 pixels
    EXPECT_FALSE(zoom->zoomedIn);
    EXPECT_EQ(notices(), (Calls{"cameraZoomOut:farm_pig_sprite", "cameraZoomStatusChanged:-"}));
    pinch({300, 100}, {500, 100}, {320, 100}, {500, 100});  // 20 pixels: no change
    // From 200 to 240 pixels apart. The pig is still remembered although the view was zoomed out
    // in between.
    pinch({300, 100}, {500, 100}, {280, 100}, {520, 100});  // opens by 40 pixels
    EXPECT_TRUE(zoom->zoomedIn);
    EXPECT_EQ(notices(), (Calls{"cameraZoomIn:farm_pig_sprite", "cameraZoomStatusChanged:-"}));
}

TEST_F(Zoom, TappingAnotherObjectWhileZoomedInMovesTheZoomOver) {
    build();
    t->tap({3, 1});
    t->w.seconds(2);
    notices();
    t->tap({1.5f, 0});
    EXPECT_TRUE(zoom->zoomedIn);
    // The old object is left before the new one is entered, and the status change comes once for
    // the whole move.
    EXPECT_EQ(notices(), (Calls{"cameraZoomOut:farm_pig_sprite", "cameraZoomIn:farm_sheep_sprite",
                                "cameraZoomStatusChanged:-"}));
    EXPECT_EQ(zoom->selectedObject.get(), t->w.engine.find("farm_sheep_sprite"));
    // Still one handler: connecting again for the second object would make one press of the button
    // act twice.
    EXPECT_EQ(close->getButtonPressed().size(), 1u);
    EXPECT_TRUE(close->col->enabled());
}

// The first row starts on an empty spot and pans. The second starts at the pig's own position,
// where the drag belongs to the sprite and the camera has to stay.
TEST_F(Zoom, OneFingerPansTheSettledViewUnlessAnAnimatedObjectIsDragged) {
    struct Case {
        Vec2 from;
        bool pans;
    } cases[] = {{{4, 2}, true}, {{3, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pans);
        build();
        auto* sprite = t->w.engine.find("farm_pig_sprite")->getComponent<SimpleSprite>();
        sprite->dragEnabled = true;
        sprite->dragAreaStart = {-10, -10};
        sprite->dragAreaEnd = {10, 10};
        zoom->zoom(t->w.engine.find("farm_pig_sprite")->getComponent<CameraZoomObject>(), true);
        // Panning is tested on a settled view, so that movement left over from the zoom is not
        // mistaken for a pan.
        t->w.seconds(2);
        const Vec3 before = cameraAt();
        t->down(c.from);
        t->down(c.from + Vec2{0.5f, 0});  // the finger moves half a unit right
        t->w.seconds(1);
        // The camera moves against the finger, so the picture follows it: half a unit to the right
        // takes x from 3 to 2.5.
        EXPECT_NEAR(cameraAt().x, c.pans ? before.x - 0.5f : before.x, 1e-2);
        EXPECT_NEAR(cameraAt().y, before.y, 1e-2);
        t->up();
        // Lifting the finger has to clear the flag in both rows, or a sprite drag would block
        // later pans.
        EXPECT_FALSE(zoom->disallowFingerDrag);
        t.reset();
    }
}

TEST_F(Zoom, ZoomRequestsAreIgnoredWithTheSettingOffOrWithoutACloseButton) {
    for (bool settingOn : {false, true}) {
        // Each round has one obstacle only: first the setting is off with the button present, then
        // the setting is on with the button missing.
        build(1024, 768, !settingOn);  // with the setting on, the close button is missing
        if (!settingOn) t->w.engine.settings().setString("camera_zoom_enabled", "off");
        t->tap({3, 1});
        t->w.seconds(1);
        EXPECT_FALSE(zoom->zoomedIn);
        EXPECT_NEAR(cameraAt().x, 0, 1e-5);
        // A missing close button switches the controller off altogether. The setting is turned off
        // only after the build, and then the controller stays enabled but ignores the request.
        EXPECT_EQ(zoom->enabled(), !settingOn);
        t.reset();
    }
}

TEST_F(Zoom, AButtonWhoseLastHandlerGoesFadesOutAndIgnoresTouches) {
    build();
    int pressed = 0;
    // Adding a handler this way is also what shows the button; no zoom takes place in this test.
    engine::Connection handler = close->addButtonPressed([&] { ++pressed; });
    const Vec2 at = cameraAt().xy() + Vec2{2, 1.5f};
    t->w.seconds(2);
    EXPECT_FLOAT_EQ(close->currentColor.a, 1);
    t->tap(at);
    EXPECT_EQ(pressed, 1);

    close->removeButtonPressed(handler);
    // Three frames are enough to begin the fade but not to end it, so alpha lies strictly between
    // 0 and 1.
    t->w.frames(3);
    EXPECT_GT(close->currentColor.a, 0);  // fading
    EXPECT_LT(close->currentColor.a, 1);
    t->w.seconds(2);
    EXPECT_FLOAT_EQ(close->currentColor.a, 0);
    // Once the fade has ended the button disables itself, as it does after a zoom out.
    EXPECT_FALSE(close->enabled());
    t->tap(at);
    EXPECT_EQ(pressed, 1);

    // The plain list neither shows nor hides.
    auto plain = close->buttonPressed.connect([&] { ++pressed; });
    t->w.frames(1);
    EXPECT_FLOAT_EQ(close->currentColor.a, 0);
    EXPECT_FALSE(close->col->enabled());
}

}  // namespace
