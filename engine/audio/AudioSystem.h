#pragma once
// The audio room of one engine: its clips (from the sound manifest), its mixer and its backend.
//
//   engine.room<AudioSystem>().mixer().setFloat("MusicVolume", -80);
//   engine.room<AudioSystem>().setBackend(std::make_unique<DeviceBackend>());   // the player
//
// One system per engine (the engine's audio room), made on first use and gone with the engine.
// Until a backend is set, a RecordingAudioBackend writes to the engine's trace.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Engine;

class AudioSystem {
public:
    // The system of an engine if one was made; never makes one.
    static AudioSystem* find(const Engine& engine);

    // Made by the engine as its room; reach it through of().
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Engine& engine() const { return engine_; }
    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend() { return *backend_; }
    // Set it before anything plays: voices already started stay with the backend being replaced.
    // Null restores the recording backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // The clip at a resource path; none when the manifest does not list it.
    std::optional<AudioClip> clip(std::string_view path) const;
    // The same for something about to play: a missing clip is logged, once per path.
    std::optional<AudioClip> playableClip(std::string_view path);

    VoiceId newVoice() { return ++lastVoice_; }
    // The linear gain of a group chain; 1 for no group. An unknown group is logged once and
    // heard unrouted.
    float routeGain(std::string_view group);

    // Sources with live voices; their gains follow volume, mute and mixer changes once a frame.
    void track(AudioSource& source);
    void syncGains();

private:
    Engine& engine_;
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    VoiceId lastVoice_ = 0;
    std::vector<Ref<AudioSource>> live_;
    std::set<std::string, std::less<>> warnedGroups_;
    std::set<std::string, std::less<>> warnedClips_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // seen by the frame hook
};

}  // namespace engine
