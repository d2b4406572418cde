/*
 * Checks what a navigation button does from its name alone: the table of destinations first, then
 * real presses on a single button. The presses run in an empty scene called FarmScene, with the
 * stored keys previousScene and nextLevel showing what the release wrote and the trace showing
 * sounds, analytics and opened links. The last test covers the naming and placing rules of the
 * thumbnails.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "app/flow/ScenesNavigationController.h"
#include "app/flow/ThumbsViewController.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/core/TouchTestWorld.h"

namespace {

using Brightfold::ScenesNavigationController;

TEST(NavigationButtons, EachNameLeadsToItsSceneWithItsColour) {
    const engine::Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    struct Case {
        const char* button;
        const char* scene;  // empty: the button does not change scene
        engine::Color color;
        // Set for the three game scene buttons only; it decides whether a button does nothing when
        // its scene is already the loaded one.
        bool skipWhenLoaded;
    } cases[] = {
        {"Scene1ThumbButton", "FarmScene", white, true},
        {"Scene2ThumbButton", "FieldsScene", white, true},
        {"Scene3ThumbButton", "BarnScene", white, true},
        {"HomeButtonSprite", "StartScene", white, false},
        {"CloseButtonSprite", "StartScene", white, false},
        {"SettingsButton", "SettingsScene", white, false},
        {"CreditsButton", "CreditsScene", black, false},
        {"GoBackToStartScene", "StartScene", black, false},
        {"HelpButton", "", {}, false},
        {"RateAppButton", "", {}, false},
        {"GameExitButton", "", {}, false},
        {"SomethingElse", "", {}, false},
    };
    for (const Case& c : cases) {
        const auto d = ScenesNavigationController::destinationFor(c.button);
        // Looks at the first character of the scene name, so an empty string stands for a button
        // that must give no destination.
        ASSERT_EQ(d.has_value(), *c.scene != 0) << c.button;
        // Without a destination there is nothing to compare, and the optional must not be
        // dereferenced.
        if (!d) continue;
        EXPECT_EQ(d->scene, c.scene) << c.button;
        EXPECT_EQ(d->color, c.color) << c.button;
        EXPECT_EQ(d->skipWhenLoaded, c.skipWhenLoaded) << c.button;
    }
}

// One button of the given name in a scene called "FarmScene" (an empty scene file).
struct ButtonWorld {
    explicit ButtonWorld(const char* name)
        : t(testing_support::sourcePath("tests/app/flow/fixtures"), "FarmScene") {
        Brightfold::registerAppComponents(t.w.engine.registry());
        // Starts with a value other than FarmScene, so a test can tell whether the release wrote
        // the key or left it alone.
        t.w.engine.settings().setString("previousScene", "StartScene");
        // Sounds are switched on so that the press leaves a sound event to count.
        t.w.engine.settings().setString("isSoundOn", "on");
        auto& o = t.w.engine.createObject(name);
        t.box(o, {1, 1});
        o.addComponent<ScenesNavigationController>();
        t.w.frames(1);
    }
    std::string stored(const char* key) { return t.w.engine.settings().getString(key); }
    testing_support::TouchTestWorld t;
};

TEST(NavigationButtons, ThePressShrinksAndTheReleaseNotesTheSceneAndActs) {
    ButtonWorld b("HomeButtonSprite");
    b.t.down({0, 0});
    // The press only scales the button down to 0.9; the notes and the change of scene are looked
    // for after the release.
    EXPECT_NEAR(b.t.w.engine.find("HomeButtonSprite")->transform().localScale().x, 0.9f, 1e-5);
    b.t.up();
    EXPECT_NEAR(b.t.w.engine.find("HomeButtonSprite")->transform().localScale().x, 1, 1e-5);
    EXPECT_EQ(b.stored("previousScene"), "FarmScene");
    EXPECT_EQ(b.stored("nextLevel"), "StartScene");
    const auto exits = b.t.events("analytics");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["params"]["Exit"], "FarmScene");
    // One event for the whole gesture, so the release adds no sound of its own.
    EXPECT_EQ(b.t.events("sound").size(), 1u) << "the press is heard";
}

TEST(NavigationButtons, TheLoadedScenesOwnButtonLoadsNothingButIsNoted) {
    ButtonWorld b("Scene1ThumbButton");
    b.t.tap({0, 0});
    // This button leads to FarmScene, which is already loaded, so no next level is stored. The
    // exit is still reported and the previous scene still written.
    EXPECT_EQ(b.stored("nextLevel"), "");
    EXPECT_EQ(b.stored("previousScene"), "FarmScene");
    EXPECT_EQ(b.t.events("analytics").size(), 1u);
}

TEST(NavigationButtons, RateAppAsksForTheGateAndNotesNothing) {
    ButtonWorld b("RateAppButton");
    b.t.tap({0, 0});
    // The value seeded by the fixture must survive, since this button does not leave the scene.
    EXPECT_EQ(b.stored("previousScene"), "StartScene");
    EXPECT_TRUE(b.t.events("analytics").empty());
    EXPECT_TRUE(b.t.events("open_url").empty()) << "nothing opens before the gate is passed";
    // The request for the gate shows up only as a log line here, so the lines are searched for its
    // text.
    bool asked = false;
    for (auto& line : b.t.w.engine.trace().linesOf("log"))
        asked = asked || line.find("parental gate asked for Review") != std::string::npos;
    EXPECT_TRUE(asked);
}

TEST(NavigationButtons, ThumbnailNames) {
    using Brightfold::ThumbsViewController;
    EXPECT_EQ(ThumbsViewController::findCorrectCollectionName("FarmScene"), "farm_scene_thumbs");
    EXPECT_EQ(ThumbsViewController::findCorrectCollectionName("BarnScene"), "barn_scene_thumbs");
    // Numbered copies of a character share one picture, so the picture's name drops the trailing
    // number while the thumbnail's name keeps it.
    EXPECT_EQ(ThumbsViewController::pictureName("farm_pig_sprite"), "farm_pig_thumb");
    EXPECT_EQ(ThumbsViewController::pictureName("farm_cloud_sprite_1"), "farm_cloud_thumb");
    EXPECT_EQ(ThumbsViewController::thumbName("farm_cloud_sprite_1"), "farm_cloud_thumb_1");
    // Undoes thumbName, number included, which lets a tapped thumbnail find its character again.
    EXPECT_EQ(ThumbsViewController::spriteName("farm_cloud_thumb_1"), "farm_cloud_sprite_1");
    // With the first two arguments unchanged, the third one moves the expected height from 2 - 3.8
    // = -1.8 to 2 - 3 = -1.
    EXPECT_FLOAT_EQ(ThumbsViewController::slotPosition(2, 4, 0).y, 2 - 2 * 1.9f);
    EXPECT_FLOAT_EQ(ThumbsViewController::slotPosition(2, 4, 1).y, 2 - 2 * 1.5f);
    EXPECT_FLOAT_EQ(ThumbsViewController::slotPosition(2, 4, 1).x, 3.8f);
}

}  // namespace
