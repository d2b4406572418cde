#pragma once
// The desktop player's sound: voices play on SDL_mixer channels. A clip plays its file under the
// content folder (<path>.wav or <path>.ogg) when there is one, otherwise a short tune made from
// its name, the same on every run. Every start and stop is still written to the trace by a
// recording backend this one forwards to, so a run with sound traces the same as one without.
//
//   if (!player::SdlAudio::install(engine)) { /* no device: the engine keeps recording */ }
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {
class Engine;
}

namespace player {

// A mono tune of 2-4 notes picked from the clip's name (pitch, intervals and rhythm), with a soft
// start and end so it neither clicks nor seams when looped.
std::vector<int16_t> synthesizePlaceholder(std::string_view clipPath, float seconds,
                                           int sampleRate);

class SdlAudio : public engine::AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr float kMaxPlaceholderSeconds = 1.5f;
    // Long loops (background themes) repeat a shorter placeholder rather than hold minutes of it.
    static constexpr float kMaxPlaceholderLoopSeconds = 4.f;

    // Opens the audio device and makes it the engine's backend; false (the recording backend
    // stays) when no device opens. Call before anything plays.
    static bool install(engine::Engine& engine);
    // The backend alone; null when the device does not open or another one holds it.
    static std::unique_ptr<SdlAudio> open(engine::Engine& engine);

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void start(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float gain,
               const engine::VoiceLabel& label) override;
    void stop(engine::VoiceId voice) override;
    void setGain(engine::VoiceId voice, float gain) override;

    // The mixer channel of a live voice; -1 when it is not (or no longer) heard.
    int channelOf(engine::VoiceId voice) const;
    // Whether a live voice plays a file rather than a placeholder.
    bool playsFile(engine::VoiceId voice) const;
    const engine::RecordingAudioBackend& recording() const { return record_; }

    // The channel volume for a gain: clamped to 0..1 of the channel's maximum.
    static int channelVolume(float gain);
    // The file of a clip under the content folder; none for a path that is not a safe resource
    // path or has no .wav/.ogg file.
    static std::optional<std::filesystem::path> clipFile(const std::filesystem::path& contentDir,
                                                         std::string_view clipPath);

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Sound {
        ChunkPtr chunk;
        bool file = false;
    };
    struct Voice {
        int channel = -1;
        bool file = false;
    };

    SdlAudio(engine::Engine& engine, int sampleRate);
    const Sound* soundFor(const engine::AudioClip& clip, bool loop);
    static ChunkPtr loadChunk(SDL_RWops* rw);
    ChunkPtr loadFile(const engine::AudioClip& clip);
    ChunkPtr synthesize(const engine::AudioClip& clip, bool loop) const;
    int freeChannel();

    engine::RecordingAudioBackend record_;
    std::filesystem::path contentDir_;
    int sampleRate_;
    std::unordered_map<engine::VoiceId, Voice> voices_;
    std::vector<engine::VoiceId> owners_;  // by channel; 0 = free
    // Files by clip path; placeholders by path plus "#once" or "#loop" (their lengths differ).
    std::unordered_map<std::string, Sound> sounds_;
};

}  // namespace player
