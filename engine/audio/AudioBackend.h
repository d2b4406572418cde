#pragma once
// Where voices are actually played. The engine decides what plays, when, and how loud; a backend
// only makes it heard (the desktop player's device) or writes it down (headless runs and tests).
// Voice ids are unique for the life of an engine: a source's clip and each of its one-shots are
// separate voices.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;

// Who asked for a voice: the source's object name and its volume before the mixer.
struct VoiceLabel {
    std::string_view object;
    float volume = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // gain: the linear gain after volume, mute and the mixer (0 = silent; may exceed 1).
    virtual void start(VoiceId voice, const AudioClip& clip, bool loop, float gain,
                       const VoiceLabel& label) = 0;
    // Also called when a clip has played to its end; unknown ids are ignored.
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
};

}  // namespace engine
