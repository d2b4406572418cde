#pragma once
// The backend of headless runs and tests: plays nothing and writes every start and stop to the
// trace as "sound" {obj, clip, loop, volume} and "sound_stop" {obj, clip}. It keeps the live
// voices so tests can read their gains.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Trace;

class RecordingAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string object;
        std::string clip;
        bool loop = false;
        float gain = 0;
    };

    explicit RecordingAudioBackend(Trace& trace) : trace_(trace) {}

    void start(VoiceId voice, const AudioClip& clip, bool loop, float gain,
               const VoiceLabel& label) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;

    // A voice started and not yet stopped.
    const Voice* voice(VoiceId id) const;
    std::optional<float> gainOf(VoiceId id) const;
    size_t liveVoices() const { return voices_.size(); }

private:
    Trace& trace_;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
