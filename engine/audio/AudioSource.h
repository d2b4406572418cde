#pragma once
// Plays clips from the sound manifest on its object. One clip at a time through play() (a new
// play replaces the old one), and any number of overlapping one-shots. A clip that is not looping
// stops by itself after its length in scaled game time. Deactivating or disabling the source
// stops it; enabling it again plays its clip when playOnAwake is set.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    std::string clip;   // resource path; empty: none
    bool loop = false;  // read when play() starts
    float volume = 1;   // 0..1; values outside are clamped when heard
    bool mute = false;
    bool playOnAwake = true;
    std::string output;  // mixer group; empty: straight to the output

    // Plays `clip` from its start. A clip the manifest does not list plays nothing (logged once
    // per path) and leaves whatever is playing alone.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    bool isPlaying() const { return main_.id != 0; }
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void playOneShot(std::string_view clipPath, float volumeScale = 1);
    // Seconds into the playing clip (wrapping when looping); 0 when stopped.
    float time() const;

    float clampedVolume() const;
    // What is heard: volume (x scale) x the mixer gain of `output`; 0 when muted.
    float effectiveGain(float volumeScale = 1) const;
    // The voice of the playing clip (0 when stopped), as the backend knows it.
    VoiceId voice() const { return main_.id; }

    // Called by the audio system once a frame.
    void syncGain(AudioSystem& system);
    bool hasVoices() const { return main_.id != 0 || !oneShots_.empty(); }

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    struct Voice {
        VoiceId id = 0;
        AudioClip clip;
        float scale = 1;     // one-shots: the volume scale
        float elapsed = 0;   // seconds played
        uint64_t frame = 0;  // the frame it started in, which adds no time
        float gain = 0;      // last gain sent to the backend
    };
    AudioSystem* system() const;
    void startVoice(AudioSystem& system, Voice& v, AudioClip clip, float scale, bool loop);
    void stopVoice(AudioSystem& system, Voice& v);

    Voice main_;
    bool mainLoops_ = false;  // the loop flag the playing clip started with
    std::vector<Voice> oneShots_;
};

}  // namespace engine
