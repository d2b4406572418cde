/*
 * Checks what the music object does to the stored switches when it starts, that a second one
 * yields to the first, and that sounds can be heard after a first start. The stored switches are
 * the shared state: the tests write them before or between creations of the music object and read
 * them afterwards. The touch fixtures supply the scenes where a test needs to load one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/audio/GameMusic.h"
#include "app/audio/StoredKeys.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/core/TouchTestWorld.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

using namespace Brightfold;
using testing_support::sourcePath;

namespace {

constexpr const char* kTouchContent = "tests/app/core/fixtures/touch";

// The first test reads the settings straight after this call with no frame in between, so the
// start-up work has to happen while the component is being added.
GameMusic& addMusic(engine::Engine& e) {
    return e.createObject("GameMusic").addComponent<GameMusic>();
}

// Each row gives the stored values before the start and the music value after it. Sound and limit
// have no such column because every row ends with "on" and "off" for them.
TEST(GameMusicStartUp, SoundsAreOnAndTheLimitOffAtEveryStartWhileMusicKeepsItsChoice) {
    using Stored = std::optional<std::string>;  // none: never written
    struct Case {
        Stored music, sound, limit;
        const char* musicAfter;
    } cases[] = {
        {{}, {}, {}, "on"},  // a fresh install
        {"", "off", "on", "on"},
        {"off", "off", "on", "off"},
        {"on", "on", "off", "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music.value_or("(none)") + " " + c.sound.value_or("(none)"));
        // A new world for every row, so that a key the row leaves out is really missing and not
        // left over from the row before.
        testing_support::World w;
        engine::SettingsStore& settings = w.engine.settings();
        if (c.music) settings.setString(StoredKeys::IS_MUSIC_ON, *c.music);
        if (c.sound) settings.setString(StoredKeys::IS_SOUND_ON, *c.sound);
        if (c.limit) settings.setString(StoredKeys::IS_LIMIT_ON, *c.limit);
        addMusic(w.engine);
        EXPECT_EQ(settings.getString(StoredKeys::IS_MUSIC_ON), c.musicAfter);
        EXPECT_EQ(settings.getString(StoredKeys::IS_SOUND_ON), "on");
        EXPECT_EQ(settings.getString(StoredKeys::IS_LIMIT_ON), "off");
    }
}

TEST(GameMusicStartUp, OnlyTheFirstMusicObjectRulesAndItOutlivesSceneLoads) {
    testing_support::World w(sourcePath(kTouchContent));
    GameMusic& first = addMusic(w.engine);
    w.frames(1);
    w.engine.settings().setString(StoredKeys::IS_SOUND_ON, "off");  // switched off since
    engine::Ref<GameMusic> second = &addMusic(w.engine);            // its scene loads again
    // Had the second object run the start-up again, this would read "on" and the player's choice
    // would be lost.
    EXPECT_EQ(w.engine.settings().getString(StoredKeys::IS_SOUND_ON), "off");
    EXPECT_EQ(GameMusic::GetInstance(w.engine), &first);
    w.frames(1);
    // The surplus object is gone one frame later, and the Ref then tests as false where a plain
    // pointer would dangle.
    EXPECT_FALSE(second);
    ASSERT_TRUE(w.engine.loadSceneNow("FarmScene"));
    EXPECT_EQ(GameMusic::GetInstance(w.engine), &first);
    EXPECT_EQ(w.engine.find("GameMusic"), &first.gameObject());
}

TEST(GameMusicStartUp, AFreshInstallMakesSounds) {
    testing_support::TouchTestWorld t(sourcePath(kTouchContent), "FarmScene");
    addMusic(t.w.engine);
    SimpleSprite& sheep = testing_support::makeSprite(
        t.w.engine, "farm_sheep_sprite",
        {{{"farm_sheep_idle_loop", 2}, {"farm_sheep_ontouch_cold", 1}}, "farm_sheep_idle_loop"});
    sheep.soundOnTouch = "farm_sheep_ontouch_cold";
    // The tap below finds the sheep through this collider.
    t.box(sheep.gameObject());
    t.w.frames(1);
    t.tap({0, 0});
    const auto sounds = t.events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    // The sprite only names the clip; the path is put together from the scene, the object's name
    // and that clip name.
    EXPECT_EQ(sounds[0]["clip"], "Sounds/FarmScene/farm_sheep_sprite/farm_sheep_ontouch_cold");
    EXPECT_EQ(sounds[0]["volume"], 1);
}

}  // namespace
