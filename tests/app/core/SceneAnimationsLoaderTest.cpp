/*
 * Checks in a simulated engine world that a loader hides the scene's objects, brings them back one
 * after another and then announces that it is done. LoaderScene owns the world, the sprites and
 * the frame number of the announcement; a test adds its objects first, then the loader, and lets
 * frames pass to drive them. Sounds are read back from the engine's trace. The last test needs
 * just the world and checks which picture a renderer gets for a platform and pixel density.
 */
#include <gtest/gtest.h>

#include "app/core/DestroyPostLoading.h"
#include "app/core/SceneAnimationsLoader.h"
#include "app/core/SpriteResourceQuality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

using namespace Brightfold;

namespace {

// A scene with a loader and animated objects under "SceneGameObjects".
struct LoaderScene {
    // Declared first because members are initialised in this order and root is created in this
    // world's engine.
    testing_support::World w{testing_support::sourcePath("tests/app/core/fixtures/loader")};
    engine::GameObject& root = w.engine.createObject("SceneGameObjects");
    std::vector<SimpleSprite*> sprites;
    // Stays 0 until the notification arrives, so a value above 0 also proves that loading ended.
    uint64_t loadedAt = 0;

    void addSprites(int n) {
        for (int i = 0; i < n; ++i) {
            auto& s = testing_support::makeSprite(
                w.engine, "animal_" + std::to_string(i),
                {{{"a_idle_loop", 1}, {"a_ontouch", 1}}, "a_idle_loop"});
            s.gameObject().setParent(&root);
            sprites.push_back(&s);
        }
    }
    SceneAnimationsLoader& addLoader() {
        auto& o = w.engine.createObject("Loader");
        o.addComponent<engine::SpriteRenderer>();
        auto& loader = o.addComponent<SceneAnimationsLoader>();
        // The callback writes through this, so the scene must stay where it was built for as long
        // as its world can post.
        w.engine.notifications().addObserver(
            &loader, SceneAnimationsLoader::SCENE_GAMEOBJECTS_LOADED,
            [this](const engine::Notification&) { loadedAt = w.engine.frameCount(); });
        return loader;
    }
    int plops() {
        int n = 0;
        for (auto& l : w.engine.trace().linesOf("sound"))
            n += l.find("Sounds/General/plopp") != std::string::npos;
        return n;
    }
};

// The scene is a base of its own so that a test can build a second, independent one beside the
// fixture.
struct Loader : ::testing::Test, LoaderScene {};

TEST_F(Loader, BringsObjectsBackOneByOneWithAPlopThenAnnounces) {
    w.engine.settings().setString("isSoundOn", "on");
    addSprites(20);
    addLoader();
    w.frames(1);
    EXPECT_TRUE(sprites.front()->gameObject().activeSelf());  // the first comes back at once
    EXPECT_FALSE(sprites.back()->gameObject().activeSelf());
    EXPECT_TRUE(SceneAnimationsLoader::isLoaderActive(w.engine));
    // Twenty objects at about 0.067 s apiece need some 1.33 s, so 3 s leave ample room.
    w.seconds(3);
    for (auto* s : sprites) EXPECT_TRUE(s->gameObject().activeSelf());
    EXPECT_EQ(plops(), 20);
    // At least 20 x (0.05 s + one frame) after the start.
    ASSERT_GT(loadedAt, 0u);
    // The loader starts on frame 1, hence the minus 1. The bound is 20 x 0.0667 s = 1.333 s, or 80
    // frames, and 1e-6 absorbs rounding.
    EXPECT_GE(static_cast<double>(loadedAt - 1) / 60.0, 20 * (0.05 + 1.0 / 60) - 1e-6);
}

TEST_F(Loader, WithSoundOffObjectsComeBackSilentlyAtTheSamePace) {
    uint64_t withSound = 0;
    {
        // This scene counts frames in its own world from its own start, so its result can be
        // compared with the fixture's, which has not run yet.
        LoaderScene other;
        other.w.engine.settings().setString("isSoundOn", "on");
        other.addSprites(5);
        other.addLoader();
        other.w.seconds(2);
        withSound = other.loadedAt;
    }
    w.engine.settings().setString("isSoundOn", "off");
    addSprites(5);
    addLoader();
    w.seconds(2);
    EXPECT_EQ(plops(), 0);
    EXPECT_EQ(loadedAt, withSound);
}

TEST_F(Loader, IgnoredObjectsAndGroups) {
    addSprites(2);
    auto& group = w.engine.createObject("group", &root);
    auto& member =
        testing_support::makeSprite(w.engine, "member", {{{"m_idle_loop", 1}}, "m_idle_loop"});
    member.gameObject().setParent(&group);
    member.gameObject().setActive(false);  // switched on by the loader
    auto& loader = addLoader();
    loader.ignoredObjects.push_back(&sprites[1]->gameObject());
    w.frames(1);
    // An ignored object is never switched off, so it is active while the others still wait their
    // turn.
    EXPECT_TRUE(sprites[1]->gameObject().activeSelf());
    EXPECT_TRUE(group.activeSelf());
    w.seconds(1);
    EXPECT_TRUE(member.gameObject().activeSelf());
    EXPECT_EQ(loader.activationObjects.size(), 3u);  // sprite 0, the group, its member
}

TEST_F(Loader, TheCoverFadesAndHelpersGoAwayAfterLoading) {
    addSprites(1);
    auto& loader = addLoader();
    auto& cover = w.engine.createObject("cover");
    cover.addComponent<DestroyPostLoading>();
    // The reference turns false once the object is destroyed; cover itself must not be touched
    // after that.
    engine::Ref<engine::GameObject> coverRef(cover);
    w.seconds(0.5f);
    EXPECT_FALSE(coverRef);
    EXPECT_LT(loader.spriteRenderer->color.a, 0.01f);
    w.seconds(1.f);
    EXPECT_FALSE(loader.spriteRenderer->rendererEnabled);
}

TEST_F(Loader, PicturesFollowTheDeviceResolution) {
    struct Case {
        const char* platform;
        float dpi;
        const char* expected;
    };
    // Density counts on Android alone: 320 dpi selects the "-hd" picture there, but not on
    // Windows. The plain name is HdSprite without its "-hd" ending.
    for (Case c : {Case{"Android", 160, "Pictures/yard"}, Case{"Android", 320, "Pictures/yard-hd"},
                   Case{"Windows", 320, "Pictures/yard"}}) {
        w.engine.device().platform = c.platform;
        w.engine.device().dpi = c.dpi;
        auto& o = w.engine.createObject("picture");
        auto& renderer = o.addComponent<engine::SpriteRenderer>();
        auto& quality = o.addComponent<SpriteResourceQuality>();
        quality.HdSprite = "Pictures/yard-hd";
        quality.Refresh();
        EXPECT_EQ(renderer.sprite, c.expected) << c.platform << " " << c.dpi;
    }
    auto& o = w.engine.createObject("missing");
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    renderer.sprite = "old";
    auto& quality = o.addComponent<SpriteResourceQuality>();
    quality.HdSprite = "Pictures/none-hd";
    quality.Refresh();
    // A picture that cannot be found clears the renderer instead of leaving "old" in place.
    EXPECT_EQ(renderer.sprite, "");
}

}  // namespace
