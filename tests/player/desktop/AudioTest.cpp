// The desktop sound backend: placeholder tunes, and voices on the mixer's channels (dummy driver).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "player/desktop/SdlAudio.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using player::SdlAudio;
using player::synthesizePlaceholder;

// Tunes depend on the clip's path and must be repeatable, so that a clip sounds the same in each
// run and can be told from the others. One second at 8000 samples a second gives 8000 samples.
TEST(PlaceholderSoundTest, EachManifestClipHasItsOwnTuneTheSameEveryTime) {
    const std::string cat = "Sounds/FarmScene/farm_cat/farm_cat_ontouch";
    const auto tune = synthesizePlaceholder(cat, 1.f, 8000);
    EXPECT_EQ(tune.size(), 8000u);
    EXPECT_EQ(tune, synthesizePlaceholder(cat, 1.f, 8000));

    engine::Resources content(FARMBOOK_CONTENT_DIR);
    const auto& clips = content.sounds().clips();
    // Guards against a manifest that failed to load: with no clips at all, the comparison of sizes
    // below would pass without testing anything.
    ASSERT_GT(clips.size(), 10u);
    std::set<std::vector<int16_t>> tunes;
    // All clips get the same length and rate here, so tunes can differ only through their paths.
    // Two equal tunes would merge in the set and make it smaller than the clip list.
    for (const auto& [path, length] : clips) tunes.insert(synthesizePlaceholder(path, 0.5f, 8000));
    EXPECT_EQ(tunes.size(), clips.size());
}

TEST(PlaceholderSoundTest, StartsAndEndsSilentAtAGentleLevel) {
    const auto tune = synthesizePlaceholder("Sounds/General/plop", 0.8f, 22050);
    ASSERT_FALSE(tune.empty());
    EXPECT_EQ(tune.front(), 0);
    EXPECT_LT(std::abs(tune.back()), 200);  // no click at the end or at a loop's seam
    // Finds the sample farthest from zero, on either side. The bounds below ask for a tune that
    // can be heard yet stays under half of the 16-bit range.
    const auto peak = std::abs(*std::max_element(
        tune.begin(), tune.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 16000);
}

TEST(PlaceholderSoundTest, NothingForNoLengthOrRate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative and NaN lengths and a zero rate must give an empty tune, not a huge or
    // undefined sample count.
    for (auto [seconds, rate] : {std::pair{0.f, 44100}, {-1.f, 44100}, {nan, 44100}, {1.f, 0}})
        EXPECT_TRUE(synthesizePlaceholder("Sounds/x", seconds, rate).empty()) << seconds << rate;
}

TEST(SdlAudioGainTest, GainsBecomeChannelVolumesWithinTheChannelsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A gain of 1 is the mixer's full 128, so 0.25 becomes 32. Gains above 1 stop at 128, and
    // negative ones and NaN become 0, which is silence.
    const std::pair<float, int> cases[] = {{0.f, 0},    {0.25f, 32}, {0.5f, 64}, {1.f, 128},
                                           {2.5f, 128}, {-1.f, 0},   {nan, 0}};
    static_assert(MIX_MAX_VOLUME == 128);
    for (auto [gain, volume] : cases) EXPECT_EQ(SdlAudio::channelVolume(gain), volume) << gain;
}

// 0.1 s of 16-bit mono PCM.
std::string wavFile() {
    // 8000 samples a second at 2 bytes each are 16000 bytes a second, so 1600 bytes last 0.1 s.
    const uint32_t rate = 8000, bytes = 1600;
    std::string out = "RIFF";
    // Appends the n lowest bytes of v, lowest first, as WAV files need on any machine: 1636 in
    // four bytes is 64 06 00 00 in hex.
    auto le = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    le(36 + bytes, 4);
    out += "WAVEfmt ";
    le(16, 4);
    // Format 1 is plain PCM, and the 1 after it is the channel count.
    le(1, 2);
    le(1, 2);
    le(rate, 4);
    // Bytes a second, then bytes per sample frame, then bits per sample; the three must agree with
    // the rate and the single channel.
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    out += "data";
    le(bytes, 4);
    out.append(bytes, '\0');
    return out;
}

void writeFile(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << body;
}

// A content folder of a few clips: one with a real file, one with a broken file, the rest none.
class SoundContent {
public:
    SoundContent() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // string holds the final name afterwards.
        std::string pattern = (fs::temp_directory_path() / "farmbook-audio-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        writeFile(dir_ / "sounds/manifest.json",
                  R"({"clips": {"Sounds/Test/theme": 90, "Sounds/Test/moo": 1.2,
                     "Sounds/Test/real": 0.1, "Sounds/Test/broken": 0.5}})");
        writeFile(dir_ / "Sounds/Test/real.wav", wavFile());
        writeFile(dir_ / "Sounds/Test/broken.wav", "not a sound");
        // A playable file beside the folder, not in it, so that a path climbing out would really
        // find something if it were let through.
        writeFile(dir_.parent_path() / (dir_.filename().string() + "-outside.wav"), wavFile());
    }
    ~SoundContent() {
        // The error code overloads keep a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove(dir_.parent_path() / (dir_.filename().string() + "-outside.wav"), ec);
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

TEST(SdlAudioFileTest, OnlySafeResourcePathsFindTheirFiles) {
    SoundContent content;
    EXPECT_EQ(SdlAudio::clipFile(content.dir(), "Sounds/Test/real"),
              content.dir() / "Sounds/Test/real.wav");
    const std::string outside = "../" + content.dir().filename().string() + "-outside";
    // Apart from moo, which has no file, and the last entry, these paths lead to WAV files that
    // exist. They are refused for their form: climbing out, containing "..", or being absolute.
    for (const std::string& path :
         {std::string("Sounds/Test/moo"), outside, std::string("Sounds/../Sounds/Test/real"),
          (content.dir() / "Sounds/Test/real").string(), std::string("")})
        EXPECT_FALSE(SdlAudio::clipFile(content.dir(), path)) << path;
}

// Runs the backend against SDL's dummy driver, so no sound card is needed. Where even that cannot
// be opened, the tests are skipped and not failed.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before install(), because SDL picks its driver when the audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!SdlAudio::install(world.engine))
            GTEST_SKIP() << "no audio device with the dummy driver: " << SDL_GetError();
        // The cast also proves that install() has put this backend into the engine's audio system.
        // The pointer is only borrowed from there.
        audio = dynamic_cast<SdlAudio*>(&world.engine.room<engine::AudioSystem>().backend());
        ASSERT_NE(audio, nullptr);
    }
    engine::AudioSource& source(const std::string& clip, bool loop) {
        auto& s = world.engine.createObject("cow").addComponent<engine::AudioSource>();
        // Keeps the source quiet until the test calls play(), so that the voice and trace counts
        // are the test's own.
        s.playOnAwake = false;
        s.clip = clip;
        s.loop = loop;
        return s;
    }

    // Declared before the world, which takes its path, so the folder exists first and is removed
    // only after the world is gone.
    SoundContent content;
    testing_support::World world{content.dir().string()};
    SdlAudio* audio = nullptr;
};

TEST_F(SdlAudioTest, ALoopPlaysAtItsGainUntilStoppedAndIsTraced) {
    auto& theme = source("Sounds/Test/theme", true);
    theme.volume = 0.5f;
    theme.play();
    const int channel = audio->channelOf(theme.voice());
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // A volume of -1 asks the mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    EXPECT_FALSE(audio->playsFile(theme.voice()));

    theme.volume = 0.25f;
    // A changed volume reaches the channel with the next frame, not at the assignment.
    world.frames(1);
    EXPECT_EQ(Mix_Volume(channel, -1), 32);

    world.seconds(100);  // past the clip's length: a loop goes on
    EXPECT_EQ(Mix_Playing(channel), 1);

    // The id is kept because it is looked up once more after the stop, where it must no longer
    // lead to a channel.
    const auto voice = theme.voice();
    theme.stop();
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(audio->channelOf(voice), -1);
    const auto& trace = world.engine.trace();
    // One entry for the whole run: a loop starting over is not traced as a new sound.
    ASSERT_EQ(trace.linesOf("sound").size(), 1u);
    EXPECT_NE(trace.linesOf("sound")[0].find("\"clip\":\"Sounds/Test/theme\""), std::string::npos);
    EXPECT_EQ(trace.linesOf("sound_stop").size(), 1u);
}

TEST_F(SdlAudioTest, ARealFileWinsAndABrokenOneFallsBackToAPlaceholder) {
    // Catches the warning about the broken file, which must name it, while playback goes on with
    // the placeholder.
    engine::LogCapture log;
    auto& real = source("Sounds/Test/real", false);
    auto& broken = source("Sounds/Test/broken", false);
    real.play();
    broken.play();
    EXPECT_TRUE(audio->playsFile(real.voice()));
    EXPECT_GE(audio->channelOf(broken.voice()), 0);
    EXPECT_FALSE(audio->playsFile(broken.voice()));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "broken.wav"));
}

TEST_F(SdlAudioTest, VoicesBeyondTheChannelsAreTracedButNotHeard) {
    engine::LogCapture log;
    // Six more than the mixer's 64 channels, so voices 65 to 70 find none free. They are still
    // traced, which keeps a trace the same whether or not a sound could be heard.
    constexpr engine::VoiceId kVoices = 70;
    const engine::AudioClip clip{"Sounds/Test/theme", 90};
    std::set<int> channels;
    for (engine::VoiceId v = 1; v <= kVoices; ++v) {
        audio->start(v, clip, true, 2.f, {"cow", 1});
        if (audio->channelOf(v) >= 0) channels.insert(audio->channelOf(v));
    }
    // A set drops duplicates, so 64 entries mean that no two voices share a channel.
    EXPECT_EQ(channels.size(), 64u);
    EXPECT_EQ(Mix_Volume(audio->channelOf(1), -1), MIX_MAX_VOLUME);
    EXPECT_EQ(audio->channelOf(kVoices), -1);
    EXPECT_TRUE(log.contains("every channel is busy"));
    EXPECT_EQ(world.engine.trace().linesOf("sound").size(), kVoices);

    audio->stop(1);
    audio->stop(999);  // unknown: ignored
    audio->setGain(999, 1);
    audio->start(kVoices + 1, clip, true, 1.f, {"cow", 1});
    EXPECT_GE(audio->channelOf(kVoices + 1), 0);  // the freed channel is reused
    // Only voice 1 was really stopped; the unknown id 999 leaves no line.
    EXPECT_EQ(world.engine.trace().linesOf("sound_stop").size(), 1u);
}

}  // namespace
