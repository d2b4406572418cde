/*
 * Checks how loud a source is really heard: its own volume, clamped and muted as needed, times the
 * gain of the mixer group it is routed to. The mixer is tested alone first, then through the audio
 * system, where the recording backend tells the gain of each voice. A voice starts with the gain
 * of the moment, while later changes reach it when a frame runs, so the tests step one frame
 * before they look again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Gain is 10^(dB/20): -20 gives 0.1, -6.0206 gives 0.5 and 20 gives 10.
TEST(AudioMixer, DecibelsToLinearGain) {
    struct Case {
        float dB, gain;
    } cases[] = {{-80, 0}, {-200, 0}, {0, 1}, {-20, 0.1f}, {-6.0206f, 0.5f}, {20, 10}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::dbToLinear(c.dB), c.gain, 1e-4) << c.dB;
}

TEST(AudioMixer, ParametersAndGroupChains) {
    LogCapture log;
    AudioMixer m;
    float v = 99;
    EXPECT_TRUE(m.getFloat("MusicVolume", v));
    EXPECT_EQ(v, 0.f);
    EXPECT_FALSE(m.getFloat("Nope", v));
    EXPECT_FALSE(m.setFloat("Nope", -3));
    EXPECT_TRUE(m.setFloat("SoundVolume", -200));  // clamped to silence
    m.getFloat("SoundVolume", v);
    EXPECT_EQ(v, -80.f);

    m.setFloat("MusicVolume", -20);
    EXPECT_NEAR(*m.groupGain("Music"), 0.1f, 1e-6);
    // Exactly zero, not the 0.0001 the decibel formula gives at -80: the bottom of the range means
    // silence.
    EXPECT_EQ(*m.groupGain("Sounds"), 0.f);
    EXPECT_EQ(*m.groupGain("Master"), 1.f);
    // An unknown group has no gain at all, which a caller can tell apart from a silent one.
    EXPECT_FALSE(m.groupGain("Voices"));

    // A group takes the levels of every group above it.
    m.exposeParameter("VoiceVolume", -6.0206f);
    ASSERT_TRUE(m.addGroup("Voices", "Music", "VoiceVolume"));
    // The group's own 0.5 times the 0.1 of "Music" above it gives 0.05.
    EXPECT_NEAR(*m.groupGain("Voices"), 0.05f, 1e-5);
    EXPECT_FALSE(m.addGroup("Voices", "Master", ""));
    EXPECT_FALSE(m.addGroup("Orphan", "Missing", ""));
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
}

struct RoutingFixture : ::testing::Test {
    // Must stay the first member: the references below are initialised from its engine, and
    // members are built in the order they are declared.
    testing_support::World w{testing_support::sourcePath("tests/engine/audio/fixtures")};
    AudioSystem& audio = w.engine.room<AudioSystem>();
    AudioSource& music = w.engine.createObject("music").addComponent<AudioSource>();
    AudioSource& sound = w.engine.createObject("sound").addComponent<AudioSource>();

    void SetUp() override {
        for (AudioSource* s : {&music, &sound}) {
            s->clip = "Sounds/BackgroundTheme/theme";
            // Looping keeps the voice alive however many frames a test steps.
            s->loop = true;
            s->volume = 0.5f;
        }
        music.output = "Music";
        sound.output = "Sounds";
    }
    float heard(const AudioSource& s) {
        // The cast holds only while the world's own recording backend is in place, so a test that
        // sets another backend must not call this. The source needs a voice the backend knows,
        // because the result is dereferenced unchecked.
        return *static_cast<RecordingAudioBackend&>(audio.backend()).gainOf(s.voice());
    }
};

TEST_F(RoutingFixture, SourcesAreHeardThroughTheirGroups) {
    audio.mixer().setFloat("MusicVolume", -80);
    music.play();
    sound.play();
    EXPECT_EQ(heard(music), 0.f);
    EXPECT_EQ(heard(sound), 0.5f);

    // Level, volume and mute changes reach the playing voices within the frame.
    audio.mixer().setFloat("MusicVolume", 0);
    audio.mixer().setFloat("SoundVolume", -20);
    w.frames(1);
    EXPECT_EQ(heard(music), 0.5f);
    // Volume 0.5 times the 0.1 that -20 dB gives.
    EXPECT_NEAR(heard(sound), 0.05f, 1e-6);
    music.volume = 2;  // heard clamped
    sound.mute = true;
    w.frames(1);
    EXPECT_EQ(heard(music), 1.f);
    EXPECT_EQ(heard(sound), 0.f);
    // The trace keeps the source's own volume.
    EXPECT_NE(w.engine.trace().linesOf("sound")[0].find(R"("volume":0.5})"), std::string::npos);
}

TEST_F(RoutingFixture, AnUnknownGroupPlaysUnroutedWithOneWarning) {
    LogCapture log;
    music.output = "Nowhere";
    music.play();
    music.play();
    // Unrouted means a group gain of 1, so the source's own 0.5 is heard unchanged.
    EXPECT_EQ(heard(music), 0.5f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// Writes each call as one line of text into a list it does not own. The audio system takes the
// backend itself over, so the test keeps the list to read the calls.
struct FakeBackend : AudioBackend {
    std::vector<std::string>* calls;
    explicit FakeBackend(std::vector<std::string>* c) : calls(c) {}
    void start(VoiceId v, const AudioClip& clip, bool loop, float gain,
               const VoiceLabel& label) override {
        calls->push_back("start " + std::to_string(v) + " " + clip.path + " " +
                         std::to_string(loop) + " " + std::to_string(gain) + " " +
                         std::string(label.object));
    }
    void stop(VoiceId v) override { calls->push_back("stop " + std::to_string(v)); }
    void setGain(VoiceId v, float gain) override {
        calls->push_back("gain " + std::to_string(v) + " " + std::to_string(gain));
    }
};

TEST_F(RoutingFixture, TheBackendCanBeReplaced) {
    std::vector<std::string> calls;
    audio.setBackend(std::make_unique<FakeBackend>(&calls));
    music.play();
    audio.mixer().setFloat("MusicVolume", -80);
    w.frames(1);
    music.stop();
    // std::to_string gives floats six decimals and the loop flag as 1. The changed level arrives
    // as a single gain call in the one frame stepped, without restarting the voice.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start 1 Sounds/BackgroundTheme/theme 1 0.500000 music",
                                        "gain 1 0.000000", "stop 1"}));
    // With the recording backend gone no sound lines are traced, so tests that read them need that
    // backend.
    EXPECT_TRUE(w.engine.trace().linesOf("sound").empty());
}

TEST(AudioSystemLifetime, EachEngineGetsItsOwnSystem) {
    {
        testing_support::World a;
        a.engine.room<AudioSystem>().mixer().setFloat("MusicVolume", -80);
        EXPECT_EQ(AudioSystem::find(a.engine), &a.engine.room<AudioSystem>());
    }
    testing_support::World b;
    // find() only looks, while room() creates the system on first use, so this check must come
    // before the room() call below.
    EXPECT_EQ(AudioSystem::find(b.engine), nullptr);
    float v = 1;
    b.engine.room<AudioSystem>().mixer().getFloat("MusicVolume", v);
    // v starts at 1 to show that it was written; 0 shows that the -80 set in the other engine did
    // not carry over.
    EXPECT_EQ(v, 0.f);
}

}  // namespace
