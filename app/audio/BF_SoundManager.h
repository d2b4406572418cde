#pragma once
// The app-wide player of the service layer: a music channel and a sound channel (the first and
// second audio source of its template "Singletons/BF_SoundManager"), routed to the mixer groups
// whose levels are the exposed parameters "MusicVolume" and "SoundVolume" (decibels). Both
// levels are kept in stored settings; -80 is muted, unmuted is -8 for music and 0 for sounds.
//
// Volume tweens run in unscaled time; each channel's running tween is killed before a new one
// starts, so a dim and a reset never fight.
#include <string>
#include <string_view>

#include "app/services/BrightSingletonLazy.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class BF_SoundManager : public BrightSingletonLazy<BF_SoundManager> {
public:
    static const char* TypeName() { return "BF_SoundManager"; }

    float fadeTime = 0.5f;
    float dimVolumePercentage = 0.3f;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;

    float MusicVolume() const;
    float SoundVolume() const;
    bool MusicMute() const;
    bool SoundMute() const;
    void MuteMusic(bool mute, bool instant);
    void MuteSound(bool mute, bool instant);
    // Stores the group's target level (-80 muted, else its unmuted level) and brings the mixer
    // to it, at once or over fadeTime.
    void SetVolume(std::string_view group, bool mute, bool instant);
    void PlayMusic(const std::string& clip);
    void StopMusic();
    // Music down to dimVolumePercentage x -80 dB (not stored); ResetMusicVolume brings it back.
    void DimMusicVolume();
    void ResetMusicVolume();
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    void Stop();

    void AwakeSingleton() override;

private:
    void tweenLevel(std::string_view parameter, const engine::AudioSource* channel, float dB);
};

}  // namespace Brightfold
