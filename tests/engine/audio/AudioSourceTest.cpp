/*
 * Plays clips on an audio source in a stepped test world and reads the outcome from isPlaying(),
 * time() and the trace. Starting a voice writes a "sound" line, and its end writes a "sound_stop"
 * line, whether it comes from stop(), a new play(), deactivation or the clip's length. The world
 * runs 60 frames a second, so clip lengths turn directly into frame counts. The last test takes
 * its sources from a scene, to check the loaded fields and playing on awake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// At 60 frames a second the three clips last 30, 15 and 240 frames; the counts in the tests depend
// on these lengths.
constexpr const char* kMoo = "Sounds/Farm/moo";                 // 0.5 s
constexpr const char* kPlop = "Sounds/General/plop";            // 0.25 s
constexpr const char* kTheme = "Sounds/BackgroundTheme/theme";  // 4 s

struct AudioSourceFixture : ::testing::Test {
    testing_support::World w{testing_support::sourcePath("tests/engine/audio/fixtures")};
    GameObject& cow = w.engine.createObject("cow");
    // playOnAwake is on by default, but no clip is set yet, so adding the source starts nothing.
    AudioSource& src = cow.addComponent<AudioSource>();

    std::vector<std::string> sounds() { return w.engine.trace().linesOf("sound"); }
    std::vector<std::string> stops() { return w.engine.trace().linesOf("sound_stop"); }
};

TEST_F(AudioSourceFixture, PlayAndStopWriteExactTraceLines) {
    src.clip = kMoo;
    src.volume = 0.5f;
    src.play();
    EXPECT_TRUE(src.isPlaying());
    w.frames(3);
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(sounds(), (std::vector<std::string>{
                            R"({"t":0,"f":0,"ev":"sound","obj":"cow","clip":"Sounds/Farm/moo",)"
                            R"("loop":false,"volume":0.5})"}));
    // Three frames of 1/60 s give t 0.05 and f 3.
    EXPECT_EQ(stops(), (std::vector<std::string>{R"({"t":0.05,"f":3,"ev":"sound_stop","obj":"cow",)"
                                                 R"("clip":"Sounds/Farm/moo"})"}));
    src.stop();  // stopping a stopped source says nothing
    EXPECT_EQ(stops().size(), 1u);
}

TEST_F(AudioSourceFixture, AClipStopsByItselfAfterItsLengthInScaledTime) {
    struct Case {
        float timeScale;
        int framesStillPlaying;
    } cases[] = {{1.f, 29}, {0.5f, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        w.engine.setTimeScale(c.timeScale);
        src.clip = kMoo;
        src.play();
        w.frames(c.framesStillPlaying / 2);
        // The division is of integers: 29 / 2 is 14 frames, or 0.233 s, and 59 / 2 is 29 frames,
        // or 0.242 s at half speed.
        EXPECT_NEAR(src.time(), c.framesStillPlaying / 2 * c.timeScale / 60.f, 1e-4);
        // Taking the remainder this way brings back the frame lost in the division: 14 + 15 = 29.
        w.frames(c.framesStillPlaying - c.framesStillPlaying / 2);
        EXPECT_TRUE(src.isPlaying());
        w.frames(1);
        EXPECT_FALSE(src.isPlaying());
        EXPECT_EQ(src.time(), 0.f);
    }
    EXPECT_EQ(stops().size(), 2u);
}

TEST_F(AudioSourceFixture, ALoopKeepsPlayingAndItsTimeWraps) {
    src.clip = kMoo;
    src.loop = true;
    src.play();
    w.frames(45);
    EXPECT_TRUE(src.isPlaying());
    // 45 frames are 0.75 s, one full turn of the 0.5 s clip and 0.25 s of the next.
    EXPECT_NEAR(src.time(), 0.25f, 1e-4);
    // Playing again replaces the voice and starts from the beginning.
    src.play();
    EXPECT_EQ(src.time(), 0.f);
    EXPECT_EQ(sounds().size(), 2u);
    // The one stop belongs to the voice that was replaced; wrapping round writes no line.
    EXPECT_EQ(stops().size(), 1u);
}

TEST_F(AudioSourceFixture, OneShotsOverlapTheClipAndEndOnTheirOwn) {
    src.clip = kTheme;
    src.loop = true;
    src.volume = 0.8f;
    src.play();
    src.playOneShot(kPlop, 0.5f);
    src.playOneShot(kPlop);
    ASSERT_EQ(sounds().size(), 3u);
    // The one-shot's scale multiplies the source's volume, 0.5 * 0.8 = 0.4, and it does not take
    // over the source's loop flag. Without a scale the volume stays 0.8.
    EXPECT_NE(sounds()[1].find(R"("clip":"Sounds/General/plop","loop":false,"volume":0.4})"),
              std::string::npos);
    EXPECT_NE(sounds()[2].find(R"("volume":0.8})"), std::string::npos);
    w.frames(16);  // past the one-shots' 0.25 s
    // Both one-shots ended by themselves and left the looping theme alone.
    EXPECT_EQ(stops().size(), 2u);
    EXPECT_TRUE(src.isPlaying());
    src.playOneShot(kPlop);
    src.stop();  // the clip and the one-shot still playing
    // Two one-shots that ran out, then the theme and the third one-shot ended by stop().
    EXPECT_EQ(stops().size(), 4u);
    EXPECT_FALSE(src.hasVoices());
}

TEST_F(AudioSourceFixture, AClipOutsideTheManifestPlaysNothing) {
    LogCapture log;
    src.clip = "Sounds/Farm/unicorn";
    src.play();
    src.play();
    src.playOneShot("Sounds/Farm/unicorn");
    EXPECT_FALSE(src.isPlaying());
    src.clip = "";
    src.play();
    EXPECT_TRUE(sounds().empty());
    // Three tries at the missing path share one warning, and the empty clip adds none.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);  // once per path

    // What already plays goes on.
    src.clip = kMoo;
    src.play();
    src.clip = "Sounds/Farm/unicorn";
    src.play();
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(AudioSourceFixture, DeactivatingStopsAndActivatingPlaysOnAwakeAgain) {
    src.clip = kMoo;
    src.loop = true;
    src.play();
    cow.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    src.play();  // an inactive source plays nothing
    EXPECT_EQ(sounds().size(), 1u);
    // No play() call here: playOnAwake is still on, so activation itself starts the second sound.
    cow.setActive(true);
    EXPECT_TRUE(src.isPlaying());
    // With this off, disabling still ends the voice but enabling does not bring it back, which
    // leaves two sounds and two stops.
    src.playOnAwake = false;
    src.setEnabled(false);
    src.setEnabled(true);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(sounds().size(), 2u);
    EXPECT_EQ(stops().size(), 2u);
}

TEST(AudioSourceScene, SceneFieldsAndPlayOnAwake) {
    testing_support::World w{testing_support::sourcePath("tests/engine/audio/fixtures")};
    // Must come before the scene is loaded, so that the registry knows the audio components the
    // scene names.
    registerAudioComponents(w.engine.registry());
    ASSERT_TRUE(w.engine.loadSceneNow("Barnyard"));
    auto* src = w.engine.find("cow")->getComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->output, "Sounds");
    EXPECT_FLOAT_EQ(src->volume, 0.75f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FALSE(w.engine.find("silent")->getComponent<AudioSource>()->isPlaying());
    auto lines = w.engine.trace().linesOf("sound");
    // A single line also rules out that "silent" started and stopped again during loading.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("obj":"cow","clip":"Sounds/Farm/moo","loop":true,"volume":0.75})"),
              std::string::npos);
}

}  // namespace
