/*
 * Drives the start menu in two ways: as a script whose trace lines are searched afterwards, and by
 * calling the button controllers directly in a live engine. The scripted test compares positions
 * in the trace, so a larger index means a later event. The fixture tests register the app
 * components, load the start scene, let a frame or two pass where the controllers need it, and
 * then read the open state from the controller and from the design's animator. The last test uses
 * two bare buttons without a scene to check how they share one key press.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "app/flow/StartButtonController.h"
#include "app/flow/StartSceneGameTitle.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite2D.h"
#include "tests/app/flow/MenuScripts.h"
#include "tests/support/World.h"

using Brightfold::StartButtonController;
using menu_testing::find;

namespace {

// One animator flag carries both states, so opening and closing differ only in its value. Both
// strings are fragments to be found inside a trace line.
constexpr const char* kOpened = R"("obj":"ScreenDesign","bool":"moveOut","value":true)";
constexpr const char* kClosed = R"("obj":"ScreenDesign","bool":"moveOut","value":false)";

TEST(MenuStartScene, TheStartButtonOpensTheChoiceAndTheBackKeyClosesItThenQuits) {
    const auto t = menu_testing::play("StartScene",
                                      "wait 1\ntap StartButton\nwait 1\n"
                                      "key back\nwait 1\nkey back\nwait 5\n");
    // Asked once per visit, in the language's words.
    EXPECT_GE(find(t, {R"("ev":"rate_prompt","title":"Farmbook")",
                       "Do you and your child enjoy "
                       "Farmbook?",
                       R"("buttons":["Rate now","Later","No, thanks"])"}),
              0);
    const int press = find(t, {R"("ev":"sound")", "Sounds/General/menue_roll_smoothered_5"});
    const int open = find(t, {kOpened});
    // The later searches and comparisons start from these two positions, so the test stops here if
    // either event is absent.
    ASSERT_GE(press, 0);
    ASSERT_GT(open, press);
    EXPECT_GE(find(t, {R"("obj":"ScreenDesignSkyAndClouds","bool":"moveIn","value":true)"}), open);
    EXPECT_GT(find(t, {R"("ev":"sound")", R"("obj":"HelpButton")", "Sounds/General/whoosh_2"}),
              press);
    EXPECT_GE(find(t, {R"("obj":"ScreenDesign","state":"open")"}), open);
    // The first back key only closes the choice; the second quits at once.
    const int close = find(t, {kClosed}, open);
    // The search began at the opening line, so a false written to the flag earlier cannot count as
    // the close.
    ASSERT_GT(close, open);
    EXPECT_GE(find(t, {"Sounds/General/whoosh_5"}, open), open);
    const int quit = find(t, {R"("ev":"quit")"});
    // A quit before the close would mean that the first back key had already ended the app.
    ASSERT_GT(quit, close);
    const std::string& line = t[static_cast<size_t>(quit)];
    // The marker is four characters long, so the number starts right behind it. The waits before
    // the second back key add up to 3 s and the script would run on to about 8 s, so a time below
    // 3.5 s can only belong to the key.
    EXPECT_LT(std::stod(line.substr(line.find(R"("t":)") + 4)), 3.5) << "at the key, not the end";
    // Starting one line further keeps the quit already found from matching again.
    EXPECT_EQ(find(t, {R"("ev":"quit")"}, quit + 1), -1);
}

struct StartMenuWorld : ::testing::Test {
    testing_support::World w;
    void SetUp() override { Brightfold::registerAppComponents(w.engine.registry()); }
    engine::GameObject* load() {
        EXPECT_TRUE(w.engine.loadSceneNow("StartScene"));
        return w.engine.find("ScreenDesign");
    }
    // The name must be that of a child of ScreenDesign which carries the controller, because both
    // lookups are dereferenced directly.
    StartButtonController& button(const char* name) {
        return *w.engine.find(std::string("ScreenDesign/") + name)
                    ->getComponent<StartButtonController>();
    }
    bool designOpen() {
        return w.engine.find("ScreenDesign")->getComponent<engine::Animator>()->getBool("moveOut");
    }
};

TEST_F(StartMenuWorld, WorksWithoutAHelpButtonAndRemovesAnExitButton) {
    load();
    // Both changes are made before the first frame after loading, so the controllers start without
    // a help button and with an exit button to remove.
    w.engine.destroyImmediate(*w.engine.find("ScreenDesign/HelpButton"));
    w.engine.createObject("GameExitButton");
    w.frames(2);
    EXPECT_EQ(w.engine.find("GameExitButton"), nullptr);
    button("StartButton").startSceneNavigation();
    EXPECT_TRUE(StartButtonController::isUp(w.engine));
    EXPECT_TRUE(designOpen());
    button("BackButton").startSceneNavigation();
    EXPECT_FALSE(StartButtonController::isUp(w.engine));
    EXPECT_FALSE(designOpen());
}

TEST_F(StartMenuWorld, EveryVisitStartsClosed) {
    load();
    w.frames(2);
    button("StartButton").startSceneNavigation();
    ASSERT_TRUE(StartButtonController::isUp(w.engine));
    // The scene is loaded again while the choice is still up, so an open state carried over from
    // the first visit would show below.
    load();
    w.frames(2);
    EXPECT_FALSE(StartButtonController::isUp(w.engine));
}

TEST_F(StartMenuWorld, TheTitleIsInTheDevicesLanguageOrEnglish) {
    struct Case {
        const char* tag;
        // The French case has a Canadian region and still gets the French title, while Russian
        // falls back to the English one.
        const char* sprite;
    } cases[] = {{"de-DE", "iPad_LOGO-TITLE_DE"},
                 {"ja-JP", "iPad_LOGO-TITLE_JA"},
                 {"fr-CA", "iPad_LOGO-TITLE_FR"},
                 {"ru-RU", "iPad_LOGO-TITLE_EN"},
                 {"en-GB", "iPad_LOGO-TITLE_EN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The language is set before the load because the title is checked only one frame later.
        w.engine.device().languageTag = c.tag;
        load();
        w.frames(1);
        EXPECT_EQ(w.engine.find("ScreenDesign/Title")->getComponent<engine::Sprite2D>()->spriteName,
                  c.sprite);
    }
}

}  // namespace

namespace {

// Whatever order the two buttons update in, one press of the key gives one answer.
TEST(MenuBackKey, OnePressOnTheOpenChoiceOnlyClosesIt) {
    testing_support::World w;
    w.engine.createObject("BackButton").addComponent<StartButtonController>();
    auto& start = w.engine.createObject("StartButton").addComponent<StartButtonController>();
    start.moveOut = true;
    w.frames(1);
    start.startSceneNavigation();
    // The key goes down for a single frame, so both buttons see the same press.
    w.engine.input().setKey(engine::Key::Back, true);
    w.frames(1);
    EXPECT_FALSE(StartButtonController::isUp(w.engine));
    // If one button closed the choice and the other then found it closed, the same press would
    // also quit.
    EXPECT_FALSE(w.engine.quitRequested());
}

}  // namespace
