/*
 * Keeps a table of live voices by id and writes their starts and stops to the trace. The table
 * holds each voice's object and clip names because stop() receives just an id; gain changes update
 * the table and write no event.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Trace.h"

namespace engine {

void RecordingAudioBackend::start(VoiceId voice, const AudioClip& clip, bool loop, float gain,
                                  const VoiceLabel& label) {
    voices_[voice] = Voice{std::string(label.object), clip.path, loop, gain};
    trace_.event("sound")
        .str("obj", label.object)
        .str("clip", clip.path)
        .boolean("loop", loop)
        .num("volume", label.volume)
        .end();
}

void RecordingAudioBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    // An unknown id, or a second stop of the same voice, leaves the trace unchanged.
    if (it == voices_.end()) return;
    trace_.event("sound_stop").str("obj", it->second.object).str("clip", it->second.clip).end();
    voices_.erase(it);
}

void RecordingAudioBackend::setGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    // The pointer leads into the table and dangles once that voice is stopped.
    return it == voices_.end() ? nullptr : &it->second;
}

std::optional<float> RecordingAudioBackend::gainOf(VoiceId id) const {
    if (const Voice* v = voice(id)) return v->gain;
    return std::nullopt;
}

}  // namespace engine
