/*
 * Presses the buttons of the settings screen and follows each press through to the stored switch,
 * the label, the trace and the music. The fixture loads the real scene, puts switches and music
 * into a chosen state, and calls the buttons' mouse handlers directly. Because a press starts a
 * fade, the music's volume is checked only after time has been run on, not right after the press.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "app/audio/GameMusic.h"
#include "app/audio/GameSettings.h"
#include "app/audio/StoredKeys.h"
#include "app/text/TextLocalization.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/World.h"

using namespace Brightfold;

namespace {

constexpr const char* kTheme = "Sounds/BackgroundTheme/1_grade_durch_piano";

struct SettingsScreen : ::testing::Test {
    testing_support::World w;
    engine::AudioSource* music = nullptr;

    // The component types have to be registered before open loads the scene that uses them.
    void SetUp() override { registerAppComponents(w.engine.registry()); }
    // The screen with its stored switches; the music playing as the music object plays it.
    void open(bool musicOn, bool soundOn, bool limitOn) {
        ASSERT_TRUE(w.engine.loadSceneNow("SettingsScene"));
        // Written after the load because the first music object to start stores sound as "on" and
        // the limit as "off", which would overwrite values written earlier.
        auto& settings = w.engine.settings();
        settings.setString(StoredKeys::IS_MUSIC_ON, musicOn ? "on" : "off");
        settings.setString(StoredKeys::IS_SOUND_ON, soundOn ? "on" : "off");
        settings.setString(StoredKeys::IS_LIMIT_ON, limitOn ? "on" : "off");
        engine::GameObject* m = &GameMusic::GetInstance(w.engine)->gameObject();
        music = m->getComponent<engine::AudioSource>();
        // The object survives from one open to the next, so a source is added only if it has none
        // yet.
        if (!music) music = &m->addComponent<engine::AudioSource>();
        music->clip = kTheme;
        music->loop = true;
        // Takes the volume from the switches just stored, so it has to follow them: 0 with music
        // off, 0.5 with it on, 0.25 with the limit on too.
        GameSettings::setProperMusicVolume(*music);
        if (musicOn)
            music->play();
        else
            music->stop();
        w.frames(1);
    }
    void press(const char* button) {
        auto* b = w.engine.find(button)->getComponent<GameSettings>();
        b->onMouseDown();
        b->onMouseUp();
    }
    std::string label(const char* button) {
        return w.engine.find(std::string(button) + "/button_text")
            ->getComponent<engine::TextMesh>()
            ->text;
    }
};

// The midway values are the middle of a one-second fade. Switching music on goes from 0 to 0.5 and
// passes 0.25, or 0.125 when the limit halves the goal; switching the limit on goes from 0.5 to
// 0.25 and passes 0.375. Sound rows keep 0.5 throughout, and the limit leaves silent music at 0.
TEST_F(SettingsScreen, EachButtonTogglesItsSwitchLabelAndMusic) {
    struct Case {
        const char* button;
        bool musicOn, soundOn, limitOn;
        const char* key;
        const char* stored;
        const char* label;
        float volumeMidway, volumeAfter;  // of the music, half a second and 1.1 s after
        bool playingAfter;
    } cases[] = {
        {"MusicButton", true, true, false, "isMusicOn", "off", "Music: off", 0.25f, 0, false},
        {"MusicButton", false, true, false, "isMusicOn", "on", "Music: on", 0.25f, 0.5f, true},
        {"MusicButton", false, true, true, "isMusicOn", "on", "Music: on", 0.125f, 0.25f, true},
        {"SoundButton", true, true, false, "isSoundOn", "off", "Sounds: off", 0.5f, 0.5f, true},
        {"SoundButton", true, false, false, "isSoundOn", "on", "Sounds: on", 0.5f, 0.5f, true},
        {"LimitButton", true, true, false, "isLimitOn", "on", "Volume limit: on", 0.375f, 0.25f,
         true},
        {"LimitButton", true, true, true, "isLimitOn", "off", "Volume limit: off", 0.375f, 0.5f,
         true},
        {"LimitButton", false, true, false, "isLimitOn", "on", "Volume limit: on", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.key + " -> " + c.stored);
        open(c.musicOn, c.soundOn, c.limitOn);
        // Drops what loading and opening wrote, so that the single "ui" line counted below belongs
        // to the press.
        w.engine.trace().clear();
        press(c.button);
        EXPECT_EQ(w.engine.settings().getString(c.key), c.stored);
        EXPECT_EQ(label(c.button), c.label);
        EXPECT_EQ(w.engine.trace().linesOf("ui").size(), 1u);
        w.seconds(0.5f);
        // The tolerance covers about one frame of the fade, which moves the volume by at most 0.5
        // / 60, or 0.008.
        EXPECT_NEAR(music->volume, c.volumeMidway, 0.02f);
        w.seconds(0.6f);
        EXPECT_FLOAT_EQ(music->volume, c.volumeAfter);
        EXPECT_EQ(music->isPlaying(), c.playingAfter);
    }
}

TEST_F(SettingsScreen, LabelsShowTheStoredStateWhenTheScreenOpens) {
    open(false, true, true);
    // The switches are written after the scene has loaded, so the labels have to pick them up once
    // frames run.
    w.frames(1);
    EXPECT_EQ(label("MusicButton"), "Music: off");
    EXPECT_EQ(label("SoundButton"), "Sounds: on");
    EXPECT_EQ(label("LimitButton"), "Volume limit: on");
}

TEST_F(SettingsScreen, MusicOffThenOnRestartsTheThemeAndAFadeOutlivesTheScreen) {
    open(true, true, false);
    press("MusicButton");
    w.seconds(0.3f);
    press("MusicButton");  // on again before the fade out ended: the new fade wins
    w.seconds(1.2f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    // The theme restarted at the second press and 1.2 seconds have passed since. Without a restart
    // the 0.3 seconds before it would count too and give at least 1.5.
    EXPECT_LT(music->time(), 1.3f) << "the theme starts again from its beginning";

    press("MusicButton");
    w.engine.loadScene("CreditsScene");  // leaving at once
    // Longer than the one-second fade, which now has to finish although the button that began it
    // went with its scene.
    w.seconds(1.2f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0);
}

}  // namespace
