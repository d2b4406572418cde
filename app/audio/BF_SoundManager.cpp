/*
 * Keeps each channel's level in two places: the stored settings, which decide whether it counts as
 * muted, and the mixer, which sets what is heard. SetVolume writes the setting at once and moves
 * the mixer directly or through tweenLevel. Dimming moves the mixer alone, so the mute state
 * survives it. A channel's audio source is also the tag under which its tween is killed, so
 * AwakeSingleton picks the sources before it touches a volume.
 */
#include "app/audio/BF_SoundManager.h"

#include "app/audio/StoredKeys.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"

namespace Brightfold {

namespace {
// A key never written reads as -8, which is not the muted level, so both channels begin unmuted.
float stored(engine::Engine& e, const char* key) {
    return static_cast<float>(e.settings().getInt(key, StoredKeys::VOLUME_DEFAULT_DB));
}
}  // namespace

// With fewer than two sources the missing channel is not assigned here, and the play and stop
// methods skip a null one. Re-applying the stored mute state brings the mixer in line and also
// normalises the setting: a missing sound level reads as -8, counts as unmuted and is stored as 0.
void BF_SoundManager::AwakeSingleton() {
    const auto sources = gameObject().getComponents<engine::AudioSource>();
    if (sources.size() > 0) musicSource = sources[0];
    if (sources.size() > 1) soundSource = sources[1];
    MuteMusic(MusicMute(), true);
    MuteSound(SoundMute(), true);
}

float BF_SoundManager::MusicVolume() const { return stored(*engine(), StoredKeys::MUSIC_VOLUME); }
float BF_SoundManager::SoundVolume() const { return stored(*engine(), StoredKeys::SOUND_VOLUME); }
// The exact compare holds because the level is stored as an int and -80 converts to float without
// rounding.
bool BF_SoundManager::MusicMute() const { return MusicVolume() == StoredKeys::MUTED_DB; }
bool BF_SoundManager::SoundMute() const { return SoundVolume() == StoredKeys::MUTED_DB; }

void BF_SoundManager::MuteMusic(bool mute, bool instant) {
    SetVolume(StoredKeys::MUSIC_VOLUME, mute, instant);
}
void BF_SoundManager::MuteSound(bool mute, bool instant) {
    SetVolume(StoredKeys::SOUND_VOLUME, mute, instant);
}

// Any group other than the sound key is handled as music.
void BF_SoundManager::SetVolume(std::string_view group, bool mute, bool instant) {
    const bool sound = group == StoredKeys::SOUND_VOLUME;
    const int unmuted = sound ? StoredKeys::SOUND_ON_DB : StoredKeys::MUSIC_ON_DB;
    const int target = mute ? StoredKeys::MUTED_DB : unmuted;
    engine()->settings().setInt(group, target);
    const engine::AudioSource* channel = sound ? soundSource.get() : musicSource.get();
    if (instant) {
        // A tween left running would overwrite the level set on the next line.
        engine()->tweens().killTarget(channel);
        engine()->room<engine::AudioSystem>().mixer().setFloat(group, static_cast<float>(target));
    } else {
        tweenLevel(group, channel, static_cast<float>(target));
    }
}

void BF_SoundManager::tweenLevel(std::string_view parameter, const engine::AudioSource* channel,
                                 float dB) {
    engine::AudioMixer& mixer = engine()->room<engine::AudioSystem>().mixer();
    engine()->tweens().killTarget(channel);
    // The tween's callbacks run after this call has returned, so they capture an owned copy and
    // not the view.
    const std::string name(parameter);
    engine()
        ->tweens()
        .to(
            [&mixer, name] {
                // Starting value for the fade in case the mixer does not fill in the parameter.
                float v = engine::AudioMixer::kSilentDb;
                mixer.getFloat(name, v);
                return v;
            },
            [&mixer, name](float v) { mixer.setFloat(name, v); }, dB, fadeTime)
        .setUpdate(engine::UpdateMode::Unscaled)
        .setTarget(channel);
}

void BF_SoundManager::PlayMusic(const std::string& clip) {
    if (!musicSource) return;
    musicSource->clip = clip;
    musicSource->play();
}

void BF_SoundManager::StopMusic() {
    if (!musicSource) return;
    musicSource->clip.clear();
    musicSource->stop();
}

// With the defaults this is 0.3 x -80 = -24 dB, against -8 dB undimmed. A larger percentage
// therefore means quieter music.
void BF_SoundManager::DimMusicVolume() {
    if (MusicMute()) return;
    tweenLevel(StoredKeys::MUSIC_VOLUME, musicSource.get(),
               dimVolumePercentage * static_cast<float>(StoredKeys::MUTED_DB));
}

// Dimming left the stored level alone, so the mute test still gives the user's choice, and
// unmuting again fades the mixer back to -8 dB.
void BF_SoundManager::ResetMusicVolume() {
    if (!MusicMute()) MuteMusic(false, false);
}

void BF_SoundManager::PlayOneShot(const std::string& clip, float volumeScale) {
    if (soundSource) soundSource->playOneShot(clip, volumeScale);
}

void BF_SoundManager::Stop() {
    if (soundSource) soundSource->stop();
}

}  // namespace Brightfold
