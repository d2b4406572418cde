// The desktop's mouse and keys as touches: taps, the two-finger pinch and the keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "player/desktop/DesktopInput.h"
#include "tests/support/World.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Feeds hand-made SDL events to a DesktopInput and reads the result back from the engine's input.
// The builders zero an SDL_Event and fill in just the fields their kind needs. The fixture's
// frame() passes a batch to the input and then ticks the engine once, and the tests look at
// touches, the mouse button and keys after it. A press lasts from one frame() to the next, so the
// order of the calls within a test matters.
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

struct DesktopInputTest : ::testing::Test {
    testing_support::World w;
    player::DesktopInput input{w.engine};
    // One frame: this frame's events, then the tick.
    void frame(std::initializer_list<SDL_Event> events) {
        // An empty list still begins the events and ticks, which is how the tests let an ended
        // touch go away or a late release come through.
        input.beginEvents();
        for (const SDL_Event& e : events) input.handle(e);
        w.frames(1);
    }
    const engine::Touch* finger(int id) { return w.engine.input().findFinger(id); }
};

TEST_F(DesktopInputTest, RightButtonPinchesWithAFingerMirroredAboutThePress) {
    const float h = static_cast<float>(w.engine.device().screenHeight);
    frame({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 300)});
    ASSERT_EQ(w.engine.input().touchCount(), 2);
    EXPECT_EQ(finger(1)->phase, TouchPhase::Began);
    frame({motion(560, 280)});
    // SDL counts y from the top and touches count it from the bottom, hence h - y. The press was
    // at (500, 300), so the mirrored finger is at x = 2 * 500 - 560 = 440 and y = 2 * 300 - 280 =
    // 320 from the top.
    EXPECT_EQ(finger(0)->position, (Vec2{560, h - 280}));
    EXPECT_EQ(finger(1)->position, (Vec2{440, h - 320}));
    EXPECT_EQ(finger(1)->phase, TouchPhase::Moved);
    frame({button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 560, 280)});
    EXPECT_EQ(finger(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(finger(1)->phase, TouchPhase::Ended);
    frame({});
    EXPECT_EQ(w.engine.input().touchCount(), 0);
}

TEST_F(DesktopInputTest, AQuickClickBetweenTwoFramesIsStillATap) {
    // Both events come in one batch: this frame must show the button going down, and the release
    // has to wait for the next frame, which has no events of its own.
    frame({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
           button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)});
    ASSERT_EQ(w.engine.input().touchCount(), 1);
    EXPECT_TRUE(w.engine.input().mouseButtonDown());
    frame({});
    EXPECT_TRUE(w.engine.input().mouseButtonUp());
}

TEST_F(DesktopInputTest, EscapeIsBackAndKAndWAreTheDeveloperKeys) {
    frame({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_k), key(SDL_KEYDOWN, SDLK_w)});
    const engine::Input& in = w.engine.input();
    EXPECT_TRUE(in.keyDown(engine::Key::Back) && in.keyDown(engine::Key::K) &&
                in.keyDown(engine::Key::W));
    // K gets no key-up, so it must still count as held in this second frame.
    frame({key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(in.keyUp(engine::Key::Back));
    EXPECT_TRUE(in.key(engine::Key::K));
}

}  // namespace
