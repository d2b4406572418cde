/*
 * Runs animators whose states hold poses and whose transitions wait for bools or triggers.
 * Parameters are set, the world advances, and the objects below the animator are compared with the
 * pose expected at that moment. The order in which states were entered is read back from the
 * trace. Three tests share the StartMenu scene; the last two read states and transitions from JSON
 * or fill them in by hand to see how mistakes are reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/World.h"

namespace {

using engine::Animator;
using engine::Vec3;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/render/fixtures");

// Gives each test its own world with the scene already loaded. The load is checked with EXPECT
// because the ASSERT macros return from the function, which a constructor does not allow.
struct StartMenu : ::testing::Test {
    World w{kFixtures};
    StartMenu() { EXPECT_TRUE(w.engine.loadSceneNow("StartMenu")); }
    // Follows pointers without a check, so the path must name an object of the scene that has an
    // Animator.
    Animator& animator(const char* path) { return *w.engine.find(path)->getComponent<Animator>(); }
    engine::Transform& transform(const char* path) { return w.engine.find(path)->transform(); }
    // The states an animator entered, in order, from the trace.
    std::vector<std::string> states(const std::string& obj) {
        std::vector<std::string> out;
        for (const std::string& l : w.engine.trace().linesOf("animator")) {
            const auto at = l.find(R"("state":")");
            // The searched key is 9 characters long, so the name starts at at + 9 and runs to the
            // next quote: for "state":"open" found at 0, the name starts at 9, the quote is at 13
            // and the length is 13 - 0 - 9 = 4. The object is matched by its name, not its path,
            // with the closing quote included so that a longer name does not match.
            if (at != std::string::npos && l.find(R"("obj":")" + obj + '"') != std::string::npos)
                out.push_back(l.substr(at + 9, l.find('"', at + 9) - at - 9));
        }
        return out;
    }
};

TEST_F(StartMenu, ABoolSlidesTheDesignToItsPoseAndBackFromWhereverItIs) {
    Animator& design = animator("ScreenDesign");
    auto* thumbs = w.engine.find("ScreenDesign/Thumbs")->getComponent<engine::TextMesh>();
    // The first state is entered with its pose applied in full, without a slide.
    w.frames(1);
    EXPECT_EQ(transform("ScreenDesign/Title").localPosition(), (Vec3{0, 0, 3}));  // at once
    EXPECT_EQ(thumbs->color.a, 0);

    design.setBool("moveOut", true);
    // Half of a one-second move: y is 3 on the way from 0 to 6, and the scale and alpha are half
    // way too.
    w.seconds(0.5f);
    EXPECT_EQ(design.stateName(), "open");
    EXPECT_NEAR(transform("ScreenDesign/Title").localPosition().y, 3, 1e-4f);
    EXPECT_NEAR(transform("ScreenDesign/Thumbs").localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(thumbs->color.a, 0.5f, 1e-4f);

    design.setBool("moveOut", false);  // half way: back from y = 3
    w.seconds(0.5f);
    // The way back starts at the current y of 3, not at 6, and still takes the full second, so
    // half a second later y is 3 / 2 = 1.5.
    EXPECT_NEAR(transform("ScreenDesign/Title").localPosition().y, 1.5f, 1e-4f);
    // 0.5 + 0.6 = 1.1 s, just past the end of the move.
    w.seconds(0.6f);
    EXPECT_FALSE(design.moving());
    EXPECT_EQ(transform("ScreenDesign/Title").localPosition(), (Vec3{0, 0, 3}));

    // Speed 2 halves the time, so the one-second move is complete after half a second.
    design.setSpeed(2);
    design.setBool("moveOut", true);
    w.seconds(0.5f);
    EXPECT_FALSE(design.moving());
    EXPECT_EQ(transform("ScreenDesign/Title").localPosition(), (Vec3{0, 6, 3}));
    design.setEnabled(false);
    // The parameter is accepted, but no transition is taken while the animator is disabled.
    design.setBool("moveOut", false);
    w.seconds(1);
    EXPECT_EQ(design.stateName(), "open");  // a disabled animator holds
    // The starting state is listed too, so three changes make four entries.
    EXPECT_EQ(states("ScreenDesign"),
              (std::vector<std::string>{"closed", "open", "closed", "open"}));
}

TEST_F(StartMenu, TriggersAreTakenOnceAndMovesChainWhenTheyArrive) {
    Animator& locker = animator("LockerBarSprite");
    locker.setTrigger("bounce");
    w.frames(1);
    EXPECT_FALSE(locker.isTriggerSet("bounce"));
    // One trigger sets off the whole chain: arriving at "up" leads on to "down" and then to
    // "rest", with no further input.
    w.seconds(1);
    EXPECT_EQ(states("LockerBarSprite"), (std::vector<std::string>{"rest", "up", "down", "rest"}));

    locker.setBool("restartBounce", true);
    locker.setTrigger("bounce");
    // Long enough to be well into "up" yet not finished with it, so the next trigger falls in the
    // middle of a move.
    w.frames(8);
    EXPECT_TRUE(locker.moving());
    EXPECT_GT(transform("LockerBarSprite").localPosition().y, 0.5f);
    locker.setTrigger("bounce");  // restarts the state it is in
    w.frames(1);
    w.seconds(0.7f);  // up, down, up...
    // Cleared while the third "up" is still running. Until then "down" led back to "up"; now the
    // next "down" ends in "rest".
    locker.setBool("restartBounce", false);
    w.seconds(1);
    // The two "up" entries in a row are the restart by the second trigger; the later one comes
    // from the loop.
    EXPECT_EQ(states("LockerBarSprite"),
              (std::vector<std::string>{"rest", "up", "down", "rest", "up", "up", "down", "up",
                                        "down", "rest"}));
    EXPECT_EQ(transform("LockerBarSprite").localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(StartMenu, AnInterfaceElementMovesByItsAnchoredPositionAndFades) {
    Animator& banner = animator("Canvas/Banner");
    auto* rect = w.engine.find("Canvas/Banner")->getComponent<engine::RectTransform>();
    auto* image = w.engine.find("Canvas/Banner")->getComponent<engine::UIImage>();
    banner.setBool("show", true);
    // Out-quad gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75. A quarter of the way is left, so y is 20
    // out of a travel of 80, while alpha has reached 0.75.
    w.seconds(0.25f);  // out-quad at half time: three quarters of the way
    EXPECT_NEAR(rect->anchoredPosition.y, 20, 0.5f);
    EXPECT_NEAR(image->color.a, 0.75f, 0.01f);
    w.seconds(0.5f);
    // Once the move is over the pose is met exactly, so no tolerance is needed.
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(states("Banner"), (std::vector<std::string>{"hidden", "shown"}));
}

TEST(AnimatorStatesContent, BadStatesAndTransitionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* states;
        const char* transitions;
        const char* error;  // part of the reader's message
    };
    const Case cases[] = {
        {R"([{"name": "a", "poses": [{"alpah": 1}]}])", "[]", R"(pose 0 field "alpah")"},
        {R"([{"name": "a", "ease": "Bouncy"}])", "[]", "ease name"},
        {R"([{"duration": 1}])", "[]", "state 0: a state needs a name"},
        {R"([{"name": "a", "duration": -1}])", "[]", "must not be negative"},
        {"[]", R"([{"from": "a"}])", R"(needs "to")"},
        {"[]", R"([{"to": "a", "when": {"moveOut": 1}}])", R"("moveOut" must be true or false)"},
    };
    for (const Case& c : cases) {
        std::vector<engine::AnimatorState> states;
        std::vector<engine::AnimatorTransition> transitions;
        // Each case breaks one of the two lists and leaves the other empty, so joining the results
        // finds the message whichever reader gave it.
        const std::string error =
            engine::readField(nlohmann::json::parse(c.states), states) +
            engine::readField(nlohmann::json::parse(c.transitions), transitions);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(AnimatorStatesContent, UnknownStatesAndObjectsAreLoggedAndLeftOut) {
    World w;
    engine::LogCapture log;
    auto& a = w.engine.createObject("ThumbsView").addComponent<Animator>();
    engine::AnimatorPose missing;
    missing.path = "Missing";
    missing.position = Vec3{0, 1, 0};
    // Filled in directly rather than through readField(), so the wrong names come to light when
    // the animator runs, not while reading.
    a.states.resize(2);
    a.states[0].name = "hidden";
    a.states[0].poses = {missing};
    a.states[1].name = "shown";
    a.transitions.resize(2);
    a.transitions[0].to = "gone";
    a.transitions[1].to = "shown";
    a.transitions[1].when = {{"showThumbsView", true}};
    a.setBool("showThumbsView", true);
    w.frames(2);
    EXPECT_EQ(a.stateName(), "shown");
    // The transition to the unknown state was taken out of the list, and the remaining one still
    // worked.
    EXPECT_EQ(a.transitions.size(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, R"(no state "gone")"));
    // A pose for a missing object is a warning, whereas a missing state is an error.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, R"(finds no object "Missing")"));
}

}  // namespace
