#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
std::unordered_map<const Engine*, AudioSystem*>& systems() {
    static std::unordered_map<const Engine*, AudioSystem*> map;
    return map;
}
}  // namespace

AudioSystem& AudioSystem::of(Engine& engine) {
    if (AudioSystem* s = find(engine)) return *s;
    std::shared_ptr<AudioSystem> system(new AudioSystem(engine));
    systems()[&engine] = system.get();
    // The engine's hook list owns the system, so it lives exactly as long as the engine (its
    // hooks outlive the objects torn down in the engine's destructor), and an engine made later
    // at the same address never sees a stale one.
    engine.addPhaseHook(Phase::EndOfFrame, [system] { system->syncGains(); });
    return *system;
}

AudioSystem* AudioSystem::find(const Engine& engine) {
    auto it = systems().find(&engine);
    return it == systems().end() ? nullptr : it->second;
}

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<RecordingAudioBackend>(engine.trace())) {}

// Runs after the engine's other members are gone: touch nothing of the engine here.
AudioSystem::~AudioSystem() {
    auto it = systems().find(&engine_);
    if (it != systems().end() && it->second == this) systems().erase(it);
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend)
                       : std::make_unique<RecordingAudioBackend>(engine_.trace());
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
