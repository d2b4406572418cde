/*
 * Plays short scripts against the app's own content and follows a visit to the farm yard through
 * the bar, the thumbnail view, the settings button and the back key. The back key works through a
 * fixed order: it closes an open view, or locks an open bar, before it leads to another scene.
 * Where it leads depends on the stored previousScene, and nextLevel shows whether a load was asked
 * for.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "app/flow/NavigationBarController.h"
#include "app/flow/ThumbsViewController.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "player/runner/Runner.h"
#include "player/runner/Script.h"
#include "tests/support/World.h"

namespace {

using Brightfold::NavigationBarController;
using Brightfold::ThumbsViewController;

struct FarmYard {
    FarmYard() {
        Brightfold::registerAppComponents(w.engine.registry());
        // The screen is set before the scene loads because the bar's variant depends on it; at
        // 1024 by 768 the horizontal one stays.
        w.engine.device().setScreen(1024, 768);
        w.engine.settings().setString("previousScene", "StartScene");
        EXPECT_TRUE(w.engine.loadSceneNow("FarmScene"));
    }
    // Both calls give nullopt on success. A failed assertion leaves only this helper, so the test
    // that called it is marked as failed but carries on.
    void play(const std::string& text) {
        runner::Script script;
        ASSERT_EQ(runner::Script::parse(text, script), std::nullopt);
        ASSERT_EQ(runner.run(script), std::nullopt);
    }
    // Returns just the parameters of the events with this name, oldest first, so back() is the
    // latest one.
    std::vector<nlohmann::json> analytics(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& line : w.engine.trace().linesOf("analytics")) {
            auto j = nlohmann::json::parse(line);
            if (j["name"] == name) out.push_back(j["params"]);
        }
        return out;
    }
    // Looks the bar up afresh on each call; the loaded scene must have one.
    NavigationBarController& bar() { return *NavigationBarController::find(w.engine); }
    std::string stored(const char* key) { return w.engine.settings().getString(key); }

    // The runner is built from this world's engine, so the world has to be declared first.
    testing_support::World w{testing_support::sourcePath("content")};
    runner::Runner runner{w.engine};
};

TEST(NavigationFlow, BarThumbnailsSettingsAndTheBackKeyInTheFarmYard) {
    FarmYard f;
    f.play("wait 1.5\ntap NavigationBar\nwait 0.5\n");
    EXPECT_FALSE(f.bar().getIsBarLocked());
    ASSERT_EQ(f.analytics("BF_ANALYTICS_EVENT_UI").size(), 1u);
    EXPECT_EQ(f.analytics("BF_ANALYTICS_EVENT_UI")[0]["GAME SCENE NAVIGATION BAR"], "UNLOCKED");

    // The view rises over the yard and locks the bar.
    f.play("tap ThumbsButton\nwait 1\n");
    EXPECT_TRUE(ThumbsViewController::isViewShown(f.w.engine));
    // The bar was unlocked to reach the button, so the lock seen here comes from opening the view.
    EXPECT_TRUE(f.bar().getIsBarLocked());
    engine::GameObject* container = f.w.engine.find("ThumbsView")->findChild("ThumbsContainer");
    ASSERT_EQ(container->children().size(), 15u) << "22 pictured characters fill every slot";
    EXPECT_NEAR(f.w.engine.find("ThumbsView")->transform().position().y, 0, 1e-3);

    // A thumbnail closes the view and its character reacts as if touched.
    const std::string thumb = container->children()[0]->name();
    // Clears earlier events, so the single animation event below must come from the thumbnail.
    f.w.engine.trace().clear();
    f.play("tap " + thumb + "\nwait 1\n");
    EXPECT_FALSE(ThumbsViewController::isViewShown(f.w.engine));
    const auto touches = f.analytics("BF_ANIMATIONS");
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0]["Game Object Name"], ThumbsViewController::spriteName(thumb));

    // Back: the open bar only locks; coming from another scene, the key leads there, one scene
    // back (the fields are not there yet, so the yard stays).
    f.play("tap NavigationBar\nwait 0.6\nkey back\nwait 0.2\n");
    EXPECT_TRUE(f.bar().getIsBarLocked());
    // Nothing was asked to load, so this press was used up by locking the bar.
    EXPECT_EQ(f.stored("nextLevel"), "");
    // Written by hand to act as if the player had come from the fields.
    f.w.engine.settings().setString("previousScene", "FieldsScene");
    f.play("key back\nwait 1.5\n");
    // The target is stored when the load is requested, so it stays there even though the scene
    // could not be loaded.
    EXPECT_EQ(f.stored("nextLevel"), "FieldsScene");
    EXPECT_EQ(f.stored("previousScene"), "FieldsScene") << "the back key writes nothing";
    EXPECT_EQ(f.w.engine.sceneName(), "FarmScene");

    // Settings: the yard is noted as the scene to go back to.
    f.play("tap NavigationBar\nwait 0.6\ntap SettingsButton\nwait 1.5\n");
    // The settings button, unlike the back key, writes the current scene, replacing the
    // FieldsScene set above.
    EXPECT_EQ(f.stored("previousScene"), "FarmScene");
    EXPECT_EQ(f.analytics("BF_ANALYTICS_EVENT_SCENE_EXIT").back()["Exit"], "FarmScene");
    EXPECT_EQ(f.stored("nextLevel"), "SettingsScene");
    EXPECT_EQ(f.w.engine.sceneName(), "SettingsScene");
}

TEST(NavigationFlow, InTheSceneItCameFromTheBackKeyLeadsHome) {
    FarmYard f;
    // Going back would lead to the very scene that is loaded, so the start scene is expected
    // instead.
    f.w.engine.settings().setString("previousScene", "FarmScene");
    f.play("wait 1\nkey back\nwait 3\n");
    EXPECT_EQ(f.stored("nextLevel"), "StartScene");
    EXPECT_EQ(f.w.engine.sceneName(), "StartScene");
}

TEST(NavigationFlow, BackKeyClosesTheOpenThumbnailViewFirst) {
    FarmYard f;
    f.play("wait 1\ntap NavigationBar\nwait 0.5\ntap ThumbsButton\nwait 1\nkey back\nwait 1\n");
    EXPECT_FALSE(ThumbsViewController::isViewShown(f.w.engine));
    // The script presses the key once, so that press closes the view and must not also lead out of
    // the scene.
    EXPECT_EQ(f.stored("nextLevel"), "") << "closing the view loads nothing";
}

TEST(NavigationFlow, WhileBlockedTheBackKeyLoadsNothing) {
    FarmYard f;
    f.play("wait 1\n");
    // The bar is locked and no view is open, so the block is the only thing left that can hold the
    // key back.
    f.bar().BlockNavigationBar(true);
    f.play("key back\nwait 0.5\n");
    EXPECT_TRUE(f.bar().getIsBarLocked());
    EXPECT_EQ(f.stored("nextLevel"), "");
}

}  // namespace
