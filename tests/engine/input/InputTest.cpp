/*
 * Checks how finger and key reports turn into the state a frame can read. Every test sets fingers
 * or keys first, then calls beginFrame, then reads touches, mouse or key state, since beginFrame
 * is what moves the phases on. Short-lived states such as began, ended, mouseButtonDown and keyUp
 * hold for one frame and are gone after the next beginFrame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// "finger:phase" for each touch of the frame.
std::vector<std::string> phases(const Input& in) {
    // Indexed by the numeric value of the phase, so the names must stay in the order of the enum;
    // a phase past the last name would read beyond the array.
    static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    std::vector<std::string> out;
    for (const Touch& t : in.touches())
        out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)]);
    return out;
}
using Frame = std::vector<std::string>;

TEST(Input, OneFingerGoesThroughItsPhases) {
    Input in;
    in.setFinger(0, true, {10, 20});
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:began"});
    EXPECT_TRUE(in.mouseButtonDown());
    EXPECT_TRUE(in.mouseButton());
    EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:stationary"});
    EXPECT_FALSE(in.mouseButtonDown());
    in.setFinger(0, true, {15, 18});
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:moved"});
    // The delta is taken against the last frame: (15, 18) minus (10, 20) gives (5, -2).
    EXPECT_EQ(in.touch(0).deltaPosition, Vec2(5, -2));
    in.setFinger(0, false, {15, 18});
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:ended"});
    EXPECT_TRUE(in.mouseButtonUp());
    EXPECT_FALSE(in.mouseButton());
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.mouseButtonUp());
}

TEST(Input, TwoFingersInLandingOrder) {
    Input in;
    in.setFinger(1, true, {100, 100});
    in.beginFrame();
    in.setFinger(0, true, {5, 5});
    in.beginFrame();
    // Finger 1 landed a frame earlier, so it comes first; the list is not sorted by finger number.
    EXPECT_EQ(phases(in), (Frame{"1:stationary", "0:began"}));
    ASSERT_NE(in.findFinger(1), nullptr);
    EXPECT_EQ(in.findFinger(1)->position, Vec2(100, 100));
    in.setFinger(1, false, {100, 100});
    in.setFinger(0, true, {6, 5});
    in.beginFrame();
    EXPECT_EQ(phases(in), (Frame{"1:ended", "0:moved"}));
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:stationary"});
    EXPECT_EQ(in.findFinger(1), nullptr);
}

TEST(Input, CancelEndsEveryFinger) {
    Input in;
    in.setFinger(0, true, {1, 1});
    in.setFinger(1, true, {2, 2});
    in.beginFrame();
    in.cancelAll();
    in.beginFrame();
    EXPECT_EQ(phases(in), (Frame{"0:canceled", "1:canceled"}));
    // A cancel releases the emulated mouse button just as a lifted finger does.
    EXPECT_TRUE(in.mouseButtonUp());
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    in.setFinger(0, true, {1, 1});  // a new press after a cancel begins afresh
    in.beginFrame();
    EXPECT_EQ(phases(in), Frame{"0:began"});
}

TEST(Input, KeyWentDownForOneFrame) {
    Input in;
    in.setKey(Key::Back, true);
    in.beginFrame();
    EXPECT_TRUE(in.keyDown(Key::Back));
    EXPECT_TRUE(in.key(Key::Back));
    EXPECT_FALSE(in.keyDown(Key::W));
    in.beginFrame();
    EXPECT_FALSE(in.keyDown(Key::Back));
    EXPECT_TRUE(in.key(Key::Back));
    in.setKey(Key::Back, false);
    in.beginFrame();
    EXPECT_TRUE(in.keyUp(Key::Back));
    EXPECT_FALSE(in.key(Key::Back));
    in.beginFrame();
    EXPECT_FALSE(in.keyUp(Key::Back));
}

}  // namespace
