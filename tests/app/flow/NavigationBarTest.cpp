/*
 * Checks the navigation bar's lock, its blocking and the choice between its horizontal and
 * vertical variants. Each test builds a small world with one bar and a locker child, then taps it
 * or calls the controller and reads the result from the controller, the two animators and the
 * analytics trace. A press toggles the lock and is reported, whereas changeBarState only ever
 * locks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "app/flow/NavigationBarController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "tests/app/core/TouchTestWorld.h"

namespace {

using Brightfold::NavigationBarController;

// A bar of one variant with its locker, on a screen of the given size.
struct BarWorld {
    explicit BarWorld(int width = 1024, int height = 768, bool vertical = false)
        : t({}, {}, width, height) {
        Brightfold::registerAppComponents(t.w.engine.registry());
        auto& o = t.w.engine.createObject("NavigationBar");
        o.setActive(false);  // wakes once its variant is set
        t.box(o, {0.6f, 0.6f});
        o.addComponent<engine::Animator>();
        auto& locker = t.w.engine.createObject("LockerBarSprite", &o);
        lockerAnimator = &locker.addComponent<engine::Animator>();
        bar = &o.addComponent<NavigationBarController>();
        bar->isVertical = vertical;
        o.setActive(true);
        t.w.frames(1);
    }
    // The fixture does not assign this pointer, so it is usable only after the controller has set
    // it, which the frame run in the constructor allows for.
    engine::Animator& barAnimator() { return *bar->navigationBarAnimator; }
    // Gives the reported bar states in the order they were traced, leaving out analytics events of
    // other names.
    std::vector<std::string> uiEvents() {
        std::vector<std::string> out;
        for (auto& e : t.events("analytics"))
            if (e["name"] == "BF_ANALYTICS_EVENT_UI")
                out.push_back(e["params"][NavigationBarController::GAME_NAV_BAR]);
        return out;
    }

    testing_support::TouchTestWorld t;
    NavigationBarController* bar = nullptr;
    engine::Animator* lockerAnimator = nullptr;
};

TEST(NavigationBar, PressesOnTheLockerUnlockAndLockAndAreReported) {
    BarWorld b;
    ASSERT_TRUE(b.bar->getIsBarLocked());

    // The bar starts locked, so this first tap at the origin, where its box lies, unlocks it and
    // the next one locks it again.
    b.t.tap({0, 0});
    EXPECT_FALSE(b.bar->getIsBarLocked());
    EXPECT_FALSE(b.barAnimator().getBool("isBarLocked"));
    EXPECT_FALSE(b.lockerAnimator->getBool("isBarLocked"));
    EXPECT_FALSE(b.lockerAnimator->getBool("restartBounce"));

    b.t.tap({0, 0});
    EXPECT_TRUE(b.bar->getIsBarLocked());
    EXPECT_TRUE(b.barAnimator().getBool("isBarLocked"));
    EXPECT_TRUE(b.lockerAnimator->getBool("isBarLocked"));
    EXPECT_FALSE(b.lockerAnimator->getBool("restartBounce")) << "a press leaves the bounce alone";

    EXPECT_EQ(b.uiEvents(), (std::vector<std::string>{"UNLOCKED", "LOCKED"}));
}

TEST(NavigationBar, ChangeBarStateLocksAndRestartsTheBounce) {
    BarWorld b;
    // Unlocks the bar first, so that changeBarState has a real change to make.
    b.bar->MouseDown();
    b.bar->changeBarState();
    EXPECT_TRUE(b.bar->getIsBarLocked());
    EXPECT_TRUE(b.barAnimator().getBool("isBarLocked"));
    EXPECT_TRUE(b.lockerAnimator->getBool("restartBounce"));

    // Drops the reports made so far, so that the empty list below speaks for the second call
    // alone.
    b.t.w.engine.trace().clear();
    b.bar->changeBarState();  // already locked: only the bounce flag, and no report
    EXPECT_TRUE(b.bar->getIsBarLocked());
    EXPECT_TRUE(b.uiEvents().empty());
}

TEST(NavigationBar, WhileBlockedPressesDoNothingAndUnblockingKeepsTheLock) {
    BarWorld b;
    b.bar->MouseDown();  // unlocked
    b.bar->BlockNavigationBar(true);
    b.t.tap({0, 0});
    EXPECT_FALSE(b.bar->getIsBarLocked());

    // Unblocking must not touch the lock: the bar was unlocked before the block and still is, so
    // the next tap locks it.
    b.bar->BlockNavigationBar(false);
    EXPECT_FALSE(b.bar->getIsBarLocked());
    b.t.tap({0, 0});
    EXPECT_TRUE(b.bar->getIsBarLocked());
}

// The horizontal bar still stays at 1980 by 1000, a ratio of 1.98, and gives way at 2000 by 1000,
// a ratio of exactly 2. The switch therefore lies above 1.98 and no higher than 2, with 2 itself
// on the vertical side.
TEST(NavigationBar, OnlyTheVariantThatSuitsTheScreenStays) {
    struct Case {
        int width, height;
        bool vertical, stays;
    } cases[] = {
        {1024, 768, false, true},  {1024, 768, true, false},    // 4:3
        {1920, 1080, false, true}, {1920, 1080, true, false},   // 16:9
        {1980, 1000, false, true},                              // 1.98:1
        {2000, 1000, true, true},  {2000, 1000, false, false},  // 2:1
        {2340, 1080, true, true},  {2500, 1000, true, true},   {2500, 1000, false, false},
    };
    for (const Case& c : cases) {
        BarWorld b(c.width, c.height, c.vertical);
        // A variant that does not suit the screen is removed during the constructor's frame. The
        // check therefore looks the object up by name, as the stored bar pointer would then refer
        // to something already gone.
        EXPECT_EQ(b.t.w.engine.find("NavigationBar") != nullptr, c.stays)
            << c.width << "x" << c.height << (c.vertical ? " vertical" : " horizontal");
    }
}

}  // namespace
