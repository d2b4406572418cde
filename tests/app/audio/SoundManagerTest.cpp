/*
 * Checks the sound manager against the mixer: the levels it settles when it wakes, its dimming and
 * muting of the music, and one-shot sounds. Two places hold a level, the mixer in decibels and the
 * stored setting, and the tests compare both because waking aligns them while dimming moves only
 * the mixer. The real components are registered on a plain world without a scene.
 */
#include <gtest/gtest.h>

#include "app/AppComponents.h"
#include "app/audio/BF_SoundCollectionGeneral.h"
#include "app/audio/BF_SoundManager.h"
#include "app/audio/StoredKeys.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/World.h"

using namespace Brightfold;

namespace {

struct SoundWorld : testing_support::World {
    SoundWorld() { registerAppComponents(engine.registry()); }
    float level(const char* parameter) {
        // Starts at 1, which no test expects, so a parameter that was not filled in shows up as a
        // failure.
        float dB = 1;
        engine.room<engine::AudioSystem>().mixer().getFloat(parameter, dB);
        return dB;
    }
    // The unusual default makes a key that was never written stand out from a real level.
    int stored(const char* key) { return engine.settings().getInt(key, 12345); }
};

// Only two values are kept for each channel: -8 or -80 for music, 0 or -80 for sound. Anything
// else falls back to the louder one, so a sound of -8 or 5 becomes 0 and a music level of -3
// becomes -8. The settled value is also written back to the settings.
TEST(SoundManager, WakingSettlesTheStoredLevelsOnTheMixer) {
    struct Case {
        int music, sound;  // 1: never written
        float musicAfter, soundAfter;
    } cases[] = {{1, 1, -8, 0}, {-80, -8, -80, 0}, {-8, -80, -8, -80}, {-3, 5, -8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.sound);
        SoundWorld w;
        if (c.music != 1) w.engine.settings().setInt(StoredKeys::MUSIC_VOLUME, c.music);
        if (c.sound != 1) w.engine.settings().setInt(StoredKeys::SOUND_VOLUME, c.sound);
        BF_SoundManager* manager = BF_SoundManager::I(w.engine);
        ASSERT_TRUE(manager && manager->musicSource && manager->soundSource);
        EXPECT_EQ(manager->musicSource->output, "Music");
        EXPECT_EQ(manager->soundSource->output, "Sounds");
        EXPECT_EQ(w.level("MusicVolume"), c.musicAfter);
        EXPECT_EQ(w.level("SoundVolume"), c.soundAfter);
        EXPECT_EQ(w.stored(StoredKeys::MUSIC_VOLUME), c.musicAfter);
        EXPECT_EQ(w.stored(StoredKeys::SOUND_VOLUME), c.soundAfter);
    }
}

TEST(SoundManager, DimAndResetTweenInRealTimeAndNeverWhileMusicIsMuted) {
    SoundWorld w;
    w.engine.setTimeScale(0);  // a paused game still fades its music
    BF_SoundManager& manager = *BF_SoundManager::I(w.engine);
    manager.DimMusicVolume();
    // A little longer than the tween, so the level has arrived.
    w.seconds(0.6f);
    EXPECT_FLOAT_EQ(w.level("MusicVolume"), -24);
    // The stored level stays at -8: dimming is temporary and must not be taken for the player's
    // choice at the next start.
    EXPECT_EQ(w.stored(StoredKeys::MUSIC_VOLUME), -8);
    manager.DimMusicVolume();
    w.seconds(0.25f);
    manager.ResetMusicVolume();  // takes over from the dim half-way
    // If the dim were still running beside the reset, the level would not end exactly at -8.
    w.seconds(0.6f);
    EXPECT_FLOAT_EQ(w.level("MusicVolume"), -8);

    // Muting does reach the stored setting, unlike dimming. Neither the dim nor the reset after it
    // may lift the music off -80.
    manager.MuteMusic(true, true);
    manager.DimMusicVolume();
    manager.ResetMusicVolume();
    w.seconds(0.6f);
    EXPECT_EQ(w.level("MusicVolume"), -80);
    EXPECT_EQ(w.stored(StoredKeys::MUSIC_VOLUME), -80);
}

TEST(SoundManager, TheGeneralSoundsPlayAsOneShotsOnTheSoundChannel) {
    SoundWorld w;
    const BF_SoundCollectionGeneral& general = *BF_SoundCollectionGeneral::I(w.engine);
    for (const std::string* clip :
         {&general.GeneralButtonClick(), &general.GeneralSuccesess(), &general.GeneralFailure(),
          &general.ParentalGateButtonTouch(), &general.ParentalGateSuccess(),
          &general.ParentalGateError(), &general.MoreAppsButtonTouch(), &general.NotifySuccess(),
          &general.NotifyNote(), &general.NotifyError()}) {
        SCOPED_TRACE(*clip);
        // Checks that each clip name is known to the audio system; the one-shot below then plays
        // just one of them.
        EXPECT_TRUE(w.engine.room<engine::AudioSystem>().clip(*clip)) << "not in the manifest";
    }
    BF_SoundManager::I(w.engine)->PlayOneShot(general.NotifyNote());
    w.frames(1);
    const auto sounds = w.engine.trace().linesOf("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("Sounds/General/notify_note"), std::string::npos);
}

}  // namespace
