/*
 * Turns play requests into backend voices and ages them by frame time until their clips run out.
 * play() and playOneShot() look the clip up in the engine's AudioSystem, and startVoice() gives it
 * a new id, starts it on the backend and has the system track this source. From then on update()
 * retires finished voices and syncGain() passes on gain changes. An id of 0 means no voice, and a
 * voice loses its id before the backend is told to stop it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// Elapsed time is a sum of float frame steps; a clip due within this much has ended.
constexpr float kEndSlack = 1e-5f;

AudioSystem* AudioSource::system() const {
    Engine* e = engine();
    return e ? &e->room<AudioSystem>() : nullptr;
}

float AudioSource::clampedVolume() const {
    // Infinity and NaN become silence; std::clamp alone would let NaN through.
    return std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

float AudioSource::effectiveGain(float volumeScale) const {
    if (mute) return 0;
    Engine* e = engine();
    const float route = e ? e->room<AudioSystem>().routeGain(output) : 1.f;
    // A scale above 1 is not capped: volume 0.5, scale 2 and route 0.5 give 0.5.
    return clampedVolume() * std::max(volumeScale, 0.f) * route;
}

void AudioSource::startVoice(AudioSystem& sys, Voice& v, AudioClip found, float scale, bool loops) {
    v = Voice{sys.newVoice(), std::move(found), scale, 0, engine()->frameCount(), 0};
    // Kept in the voice so syncGain() sends nothing until the gain differs from this one.
    v.gain = effectiveGain(scale);
    // The label's volume leaves out mute and mixer gain: a muted source at volume 0.5 starts with
    // gain 0 but is labelled 0.5.
    sys.backend().start(v.id, v.clip, loops, v.gain,
                        VoiceLabel{gameObject().name(), clampedVolume() * scale});
    sys.track(*this);
}

void AudioSource::stopVoice(AudioSystem& sys, Voice& v) {
    if (v.id == 0) return;
    const VoiceId id = v.id;
    v.id = 0;  // first, so a backend that calls back sees it stopped
    sys.backend().stop(id);
}

void AudioSource::play() {
    AudioSystem* sys = system();
    if (!sys || !isActiveAndEnabled()) return;
    auto found = sys->playableClip(clip);
    if (!found) return;
    stopVoice(*sys, main_);
    mainLoops_ = loop;
    startVoice(*sys, main_, std::move(*found), 1, loop);
}

void AudioSource::stop() {
    // Returns before system(), which would make the audio system just to stop nothing.
    if (!hasVoices()) return;
    AudioSystem* sys = system();
    if (!sys) return;
    stopVoice(*sys, main_);
    // Moved out first, so a call back into this source during the stops cannot disturb the loop.
    auto shots = std::move(oneShots_);
    oneShots_.clear();
    for (auto& v : shots) stopVoice(*sys, v);
}

void AudioSource::playOneShot(std::string_view clipPath, float volumeScale) {
    AudioSystem* sys = system();
    if (!sys || !isActiveAndEnabled()) return;
    auto found = sys->playableClip(clipPath);
    if (!found) return;
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 0.f;
    Voice v;
    startVoice(*sys, v, std::move(*found), scale, false);
    oneShots_.push_back(std::move(v));
}

float AudioSource::time() const {
    if (!main_.id) return 0;
    // With a 2 second clip, 5 seconds elapsed reads as 1.
    if (mainLoops_ && main_.clip.length > 0) return std::fmod(main_.elapsed, main_.clip.length);
    return std::min(main_.elapsed, main_.clip.length);
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::update() {
    if (!hasVoices()) return;
    Engine* e = engine();
    const float dt = e->deltaTime();
    const uint64_t frame = e->frameCount();
    auto ended = [&](Voice& v, bool loops) {
        if (v.frame != frame) v.elapsed += dt;  // the starting frame adds no time
        // A 0.5 second clip ends at 0.499995 elapsed, since the slack lifts that to 0.500005.
        return !loops && v.elapsed + kEndSlack >= v.clip.length;
    };
    // Collect first: a backend may call back into this source while a voice stops.
    std::vector<Voice> done;
    // The copy in done keeps the id for stopVoice(), while main_ already reads as stopped.
    if (main_.id && ended(main_, mainLoops_)) done.push_back(std::exchange(main_, Voice{}));
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        if (ended(*it, false)) {
            done.push_back(std::move(*it));
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
    if (done.empty()) return;
    AudioSystem& sys = e->room<AudioSystem>();
    for (auto& v : done) stopVoice(sys, v);
}

void AudioSource::onDisable() { stop(); }

void AudioSource::syncGain(AudioSystem& sys) {
    auto sync = [&](Voice& v) {
        if (!v.id) return;
        const float gain = effectiveGain(v.scale);
        if (gain == v.gain) return;
        v.gain = gain;
        sys.backend().setGain(v.id, gain);
    };
    sync(main_);
    for (auto& v : oneShots_) sync(v);
}

}  // namespace engine
