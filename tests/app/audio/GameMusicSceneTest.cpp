/*
 * Plays real scene changes and checks which background theme the music object starts and when.
 * Each test begins at the splash scene, waits for the start scene to follow by itself, then moves
 * on with faded level changes. The themes are read back from the "music" events of the trace, the
 * end state from the music object's own audio source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/GameMusic.h"
#include "app/audio/StoredKeys.h"
#include "app/flow/AutoFade.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/flow/TransitionWorld.h"

using namespace Brightfold;
using testing_support::TransitionWorld;

namespace {

const std::string kStartTheme = "Sounds/BackgroundTheme/4_mit_chords_glockenspiel";
const std::string kGameTheme = "Sounds/BackgroundTheme/1_grade_durch_piano";

// The clips the music started, in order.
std::vector<std::string> themesPlayed(TransitionWorld& w) {
    // Neighbouring repeats count once: events A, A, B give A, B. An event with a null clip also
    // resets last, so A, null, A gives A twice and a restart after silence stays visible.
    std::vector<std::string> out;
    std::string last;
    for (auto& m : w.events("music")) {
        const std::string clip = m["clip"].is_null() ? "" : m["clip"].get<std::string>();
        if (!clip.empty() && clip != last) out.push_back(clip);
        last = clip;
    }
    return out;
}

void go(TransitionWorld& w, const char* scene) {
    AutoFade::LoadLevel(w.engine, scene, 0.5f, 0.5f, engine::Color{1, 1, 1, 1});
    w.seconds(3);
    // A fatal assertion in a helper leaves only the helper, so after a failure here the calling
    // test still runs on.
    ASSERT_EQ(w.engine.sceneName(), scene);
}

TEST(GameMusicScene, TheFirstGameSceneSwitchesToTheGameThemeWhichThenPlaysOnEverywhere) {
    TransitionWorld w;
    ASSERT_TRUE(w.engine.loadSceneNow("SplashScene"));
    w.seconds(3);
    ASSERT_EQ(w.engine.sceneName(), "StartScene");
    go(w, "FarmScene");
    go(w, "FieldsScene");
    go(w, "StartScene");
    // Four scenes give only two entries: neither FieldsScene nor the return to StartScene may
    // start another theme.
    EXPECT_EQ(themesPlayed(w), (std::vector<std::string>{kStartTheme, kGameTheme}));
    const engine::AudioSource& source = *GameMusic::GetInstance(w.engine)->audioSource;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
}

TEST(GameMusicScene, WithMusicOffTheStartThemeStaysUntilAGameSceneStartsWithMusicOn) {
    TransitionWorld w;
    w.engine.settings().setString(StoredKeys::IS_MUSIC_ON, StoredKeys::OFF);
    ASSERT_TRUE(w.engine.loadSceneNow("SplashScene"));
    w.seconds(3);
    go(w, "FarmScene");
    // This reference is used again after the next scene change, so it relies on the music object
    // living through scene loads.
    const engine::AudioSource& source = *GameMusic::GetInstance(w.engine)->audioSource;
    EXPECT_FALSE(source.isPlaying());
    // The clip is still the start theme although a game scene is showing: with music off, the
    // switch of themes is put off and not just silenced.
    EXPECT_EQ(source.clip, kStartTheme);
    w.engine.settings().setString(StoredKeys::IS_MUSIC_ON, StoredKeys::ON);
    go(w, "BarnScene");
    EXPECT_EQ(source.clip, kGameTheme);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
