/*
 * Checks the settings helpers in three layers: reading the stored switches, turning them into
 * volumes, and fading a music source between two volumes. The first two layers answer at once from
 * the settings store. A fade is a routine that a component runs over many frames, so its tests
 * step the world and then look at the source, the scheduler and the sound lines of the trace. No
 * music object starts here, so a switch that a test does not write is really missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/audio/GameSettings.h"
#include "app/audio/StoredKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/World.h"

using namespace Brightfold;
using engine::AudioSource;

namespace {

constexpr const char* kTheme = "Sounds/BackgroundTheme/4_mit_chords_glockenspiel";

struct GameSettingsFixture : ::testing::Test {
    // The settings reference below is taken from this world, so the world has to stay declared
    // before it.
    testing_support::World w{testing_support::sourcePath("tests/app/audio/fixtures")};
    engine::SettingsStore& settings = w.engine.settings();
    void set(const char* key, bool on) {
        settings.setString(key, on ? StoredKeys::ON : StoredKeys::OFF);
    }
};

// The helpers differ in which value they compare with. Music and camera zoom are on only for the
// exact text "on", so a missing or odd value is off; the more-apps button is off only for "off",
// so the same values leave it on.
TEST_F(GameSettingsFixture, MissingKeysReadAsTheirDefaults) {
    EXPECT_FALSE(GameSettings::settingMusicIsOn(w.engine));
    EXPECT_FALSE(GameSettings::settingSoundIsOn(w.engine));
    EXPECT_FALSE(GameSettings::settingLimitIsOn(w.engine));
    EXPECT_FALSE(GameSettings::settingCameraZoomIsOn(w.engine));
    EXPECT_TRUE(GameSettings::settingMoreAppsButtonIsOn(w.engine));

    for (const char* key : {StoredKeys::IS_MUSIC_ON, StoredKeys::CAMERA_ZOOM_ENABLED})
        settings.setString(key, "yes");                            // only "on" is on
    settings.setString(StoredKeys::MORE_APPS_BUTTON_ENABLED, "");  // only "off" is off
    EXPECT_FALSE(GameSettings::settingMusicIsOn(w.engine));
    EXPECT_FALSE(GameSettings::settingCameraZoomIsOn(w.engine));
    EXPECT_TRUE(GameSettings::settingMoreAppsButtonIsOn(w.engine));

    set(StoredKeys::IS_MUSIC_ON, true);
    set(StoredKeys::CAMERA_ZOOM_ENABLED, true);
    set(StoredKeys::MORE_APPS_BUTTON_ENABLED, false);
    EXPECT_TRUE(GameSettings::settingMusicIsOn(w.engine));
    EXPECT_TRUE(GameSettings::settingCameraZoomIsOn(w.engine));
    EXPECT_FALSE(GameSettings::settingMoreAppsButtonIsOn(w.engine));
}

TEST_F(GameSettingsFixture, LevelsFollowTheVolumeLimit) {
    struct Case {
        bool limit;
        float music, sounds, reducedOf08;
    } cases[] = {{false, 0.5f, 1.f, 0.8f}, {true, 0.25f, 0.5f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        set(StoredKeys::IS_LIMIT_ON, c.limit);
        EXPECT_EQ(GameSettings::findProperMusicVolume(w.engine), c.music);
        EXPECT_EQ(GameSettings::findProperSoundsVolume(w.engine), c.sounds);
        EXPECT_FLOAT_EQ(GameSettings::findCustomVolumeIfReduced(w.engine, 0.8f), c.reducedOf08);
        // The inverse of the line before: with the limit on, 0.4 divided by 0.5 gives 0.8 again;
        // with it off, 0.8 stays as it is.
        EXPECT_FLOAT_EQ(GameSettings::findCustomVolumeIfIncreased(w.engine, c.reducedOf08), 0.8f);
        // The factor itself is the same whether or not the limit is on.
        EXPECT_EQ(GameSettings::findReducedVolumePercentage(), 0.5f);
    }
    EXPECT_EQ(GameSettings::findMinVolume(), 0.25f);
    EXPECT_EQ(GameSettings::findMaxVolume(), 0.5f);
    EXPECT_EQ(GameSettings::findSoundsMinVolume(), 0.5f);
    EXPECT_EQ(GameSettings::findSoundsMaxVolume(), 1.f);
}

// At scale 0.5 the level is 0.2 + 0.5 * (0.6 - 0.2) = 0.4. A scale of 3 is held at the upper end
// instead of running on to 1.4.
TEST(GameSettingsScreenLevel, InterpolatesByTheWideScreenScale) {
    constexpr GameSettings::ScreenLevel level{0.2f, 0.6f};
    EXPECT_FLOAT_EQ(level.at(0), 0.2f);
    EXPECT_FLOAT_EQ(level.at(0.5f), 0.4f);
    EXPECT_FLOAT_EQ(level.at(3), 0.6f);
    // The music maximum has equal ends, so the shape of the screen does not change it.
    for (float scale : {0.f, 1.f}) EXPECT_EQ(GameSettings::MUSIC_MAX.at(scale), 0.5f);
}

// An asked volume of 0 stands for the standard level and not for silence: it gives 1, or 0.5 under
// the limit. Any other value is taken as asked and halved under the limit, as 0.7 becomes 0.35.
// With sounds off the result is 0 whatever was asked.
TEST_F(GameSettingsFixture, SourceVolumesFollowTheSwitches) {
    AudioSource& src = w.engine.createObject("sound").addComponent<AudioSource>();
    struct Case {
        bool soundOn, limit;
        float asked, set;
    } cases[] = {
        {false, false, 0.7f, 0}, {false, true, 0, 0},       {true, false, 0, 1.f},
        {true, true, 0, 0.5f},   {true, false, 0.7f, 0.7f}, {true, true, 0.7f, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soundOn << c.limit << c.asked);
        set(StoredKeys::IS_SOUND_ON, c.soundOn);
        set(StoredKeys::IS_LIMIT_ON, c.limit);
        GameSettings::setProperSoundsVolume(src, c.asked);
        EXPECT_FLOAT_EQ(src.volume, c.set);
    }

    GameSettings::setProperMusicVolume(src);  // music missing: off
    EXPECT_EQ(src.volume, 0.f);
    set(StoredKeys::IS_MUSIC_ON, true);
    GameSettings::setProperMusicVolume(src);
    // The last row of the table left the limit on, hence 0.25 and not 0.5.
    EXPECT_EQ(src.volume, 0.25f);  // the limit is still on
}

// Members are built in the order they are declared, after the base with its world, so musicObject
// has to stand before music. The routine runs on a separate caller object, as it does when a
// settings button fades the music.
struct FadeFixture : GameSettingsFixture {
    engine::GameObject& musicObject = w.engine.createObject("GameMusic");
    AudioSource& music = musicObject.addComponent<AudioSource>();
    struct Caller : engine::Component {};
    Caller& caller = w.engine.createObject("settings").addComponent<Caller>();

    void SetUp() override {
        music.clip = kTheme;
        music.loop = true;
        w.frames(1);
    }
    // Passes the music object as a Ref, which lets the fade notice when the object has been
    // destroyed.
    engine::RoutineHandle fade(float timer, float from, float to) {
        return caller.startRoutine(
            GameSettings::fadeAudio(engine::Ref<engine::GameObject>(musicObject), timer, from, to));
    }
    bool running(engine::RoutineHandle h) { return w.engine.scheduler().isRunning(h); }
    size_t sounds() { return w.engine.trace().linesOf("sound").size(); }
    size_t stops() { return w.engine.trace().linesOf("sound_stop").size(); }
};

TEST_F(FadeFixture, FadingUpFromSilenceStartsTheClipAndFadingToSilenceStopsIt) {
    auto up = fade(GameSettings::MUSIC_FADE_TIME, 0, 0.5f);
    // No frame has run yet: starting the routine carries out its first part at once, and that part
    // plays the clip.
    EXPECT_TRUE(music.isPlaying());
    // Thirty frames are half a second at 60 a second, so the volume is halfway from 0 to 0.5. The
    // 35 frames that follow pass the end of the one-second fade.
    w.frames(30);
    EXPECT_NEAR(music.volume, 0.25f, 0.01f);
    w.frames(35);
    EXPECT_FALSE(running(up));
    EXPECT_EQ(music.volume, 0.5f);

    auto down = fade(GameSettings::MUSIC_FADE_TIME, 0.5f, 0);
    w.frames(30);
    // The clip has to play on while the volume sinks; it stops only when silence is reached.
    EXPECT_TRUE(music.isPlaying());
    w.frames(35);
    EXPECT_FALSE(running(down));
    EXPECT_EQ(music.volume, 0.f);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(stops(), 1u);

    // A later fade up plays the clip again from its beginning.
    fade(GameSettings::MUSIC_FADE_TIME, 0, 0.5f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.f);
    // One sound line for each fade up; the fade down adds only a stop line.
    EXPECT_EQ(sounds(), 2u);
}

TEST_F(FadeFixture, AFadeBetweenAudibleVolumesNeitherStartsNorStops) {
    // Played by hand because a fade that starts above 0 does not start the clip. This is the one
    // sound line counted below.
    music.play();
    fade(GameSettings::MUSIC_FADE_TIME, 0.5f, 0.25f);
    w.frames(70);
    EXPECT_EQ(music.volume, 0.25f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(sounds(), 1u);
    EXPECT_EQ(stops(), 0u);
}

// The whole change happens inside startRoutine, so the handle is already finished and no frame is
// run. The second fade of each round also resets the source to silence for the next timer.
TEST_F(FadeFixture, ANonPositiveTimerChangesAtOnce) {
    for (float timer : {0.f, -1.f}) {
        SCOPED_TRACE(timer);
        EXPECT_FALSE(running(fade(timer, 0, 0.5f)));
        EXPECT_TRUE(music.isPlaying());
        EXPECT_EQ(music.volume, 0.5f);
        EXPECT_FALSE(running(fade(timer, 0.5f, 0)));
        EXPECT_FALSE(music.isPlaying());
        EXPECT_EQ(music.volume, 0.f);
    }
}

TEST_F(FadeFixture, AMissingOrVanishingMusicObjectEndsTheFade) {
    // An empty Ref ends the routine at its start, without a frame.
    EXPECT_FALSE(running(caller.startRoutine(GameSettings::fadeAudio({}, 1, 0, 0.5f))));
    auto h = fade(GameSettings::MUSIC_FADE_TIME, 0, 0.5f);
    w.frames(10);
    // The caller object lives on, so its routine is not simply removed with its owner: the fade
    // itself has to see that the music object is gone.
    w.engine.destroy(musicObject);
    w.frames(2);
    EXPECT_FALSE(running(h));
}

}  // namespace
