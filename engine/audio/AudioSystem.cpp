#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioSystem* AudioSystem::find(const Engine& engine) { return engine.findRoom<AudioSystem>(); }

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<RecordingAudioBackend>(engine.trace())) {
    // Hooks outlive the engine's rooms, so the hook checks that this system is still there.
    std::weak_ptr<bool> alive = alive_;
    engine.addPhaseHook(Phase::EndOfFrame, [this, alive] {
        if (!alive.expired()) syncGains();
    });
}

// The engine's rooms go after its objects are torn down: nothing plays any more.
AudioSystem::~AudioSystem() = default;

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ =
        backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>(engine_.trace());
}

std::optional<AudioClip> AudioSystem::clip(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    auto length = engine_.resources().sounds().length(path);
    if (!length) return std::nullopt;
    return AudioClip{std::string(path), *length};
}

std::optional<AudioClip> AudioSystem::playableClip(std::string_view path) {
    auto found = clip(path);
    if (!found && !path.empty() && warnedClips_.insert(std::string(path)).second)
        Log::warning("audio: no clip \"" + std::string(path) + "\" in the sound manifest");
    return found;
}

float AudioSystem::routeGain(std::string_view group) {
    if (group.empty()) return 1;
    if (auto gain = mixer_.groupGain(group)) return *gain;
    if (warnedGroups_.insert(std::string(group)).second)
        Log::warning("audio: unknown mixer group \"" + std::string(group) +
                     "\"; its sources play unrouted");
    return 1;
}

void AudioSystem::track(AudioSource& source) {
    for (auto& r : live_)
        if (r.get() == &source) return;
    live_.push_back(Ref<AudioSource>(source));
}

void AudioSystem::syncGains() {
    // Index loop: a gain change never starts a voice, but stay safe if one ever does.
    for (size_t i = 0; i < live_.size(); ++i)
        if (AudioSource* s = live_[i].get()) s->syncGain(*this);
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](const Ref<AudioSource>& r) { return !r || !r->hasVoices(); }),
                live_.end());
}

}  // namespace engine
