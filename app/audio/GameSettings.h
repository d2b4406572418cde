#pragma once
// The user's switches (music, sounds, volume limit) read from an engine's stored settings, the
// volume levels every sound and the music take from them, and the music fade. All class-wide and
// stateless: the switches are read each time, so a change is seen everywhere at once.
//
// As a component it is a toggle button of the settings screen, chosen by its object's name:
// "MusicButton", "SoundButton" or "LimitButton" ("button_text" below it shows the state; a
// button of another name does nothing). A release flips the switch and its label; music
// switches fade the music object "GameMusic" over MUSIC_FADE_TIME, on that object, so a fade
// finishes even when the screen is left at once; a new switch replaces a fade still running.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class TextMesh;
}

namespace Brightfold {

class GameSettings : public engine::Component {
public:
    // Seconds of every music switch made by a grown-up.
    static constexpr float MUSIC_FADE_TIME = 1;

    // A level for a 4:3 and a 16:9 screen, between them by the wide-screen scale (0 .. 1).
    struct ScreenLevel {
        float at4x3;
        float at16x9;
        float at(float wideScreenScale) const;
    };
    static constexpr ScreenLevel MUSIC_MAX{0.5f, 0.5f};
    static constexpr ScreenLevel MUSIC_MIN{0.25f, 0.25f};
    static constexpr ScreenLevel SOUNDS_MAX{1.f, 1.f};
    static constexpr ScreenLevel SOUNDS_MIN{0.5f, 0.5f};

    // The stored switch equals "on".
    static bool settingMusicIsOn(engine::Engine& engine);
    static bool settingSoundIsOn(engine::Engine& engine);
    static bool settingLimitIsOn(engine::Engine& engine);
    // Missing reads as off.
    static bool settingCameraZoomIsOn(engine::Engine& engine);
    // Missing reads as on: only "off" hides the promotion.
    static bool settingMoreAppsButtonIsOn(engine::Engine& engine);

    // Levels 0 .. 1; the "proper" ones pick the minimum when the limit is on.
    static float findProperMusicVolume(engine::Engine& engine);
    static float findMinVolume();
    static float findMaxVolume();
    static float findProperSoundsVolume(engine::Engine& engine);
    static float findSoundsMinVolume();
    static float findSoundsMaxVolume();
    // Sounds minimum / sounds maximum.
    static float findReducedVolumePercentage();
    // volume x the reduction with the limit on, else volume; ...IfIncreased undoes it.
    static float findCustomVolumeIfReduced(engine::Engine& engine, float volume);
    static float findCustomVolumeIfIncreased(engine::Engine& engine, float volume);

    // By the switches of the source's engine (a source outside an engine counts as sounds and
    // music off): 0 with sounds off; the standard sounds level for a volume of 0; else the volume
    // reduced by the limit.
    static void setProperSoundsVolume(engine::AudioSource& source, float volume);
    // The music level with music on, else 0.
    static void setProperMusicVolume(engine::AudioSource& source);

    // Fades the audio source of `music` from startVolume to endVolume over about `timer`
    // seconds; run it on the caller's component (startRoutine). A fade up from 0 plays the clip
    // from its start; a fade to 0 stops it at the end. A timer of 0 or less is an instant change.
    static engine::Routine fadeAudio(engine::Ref<engine::GameObject> music, float timer,
                                     float startVolume, float endVolume);

    // The toggle button.
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::GameObject> gameMusic;
    bool scaleButtonOnTouch = true;

    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;

    // One button of the screen: its name, its stored switch and the label of each state.
    struct Toggle;

private:
    const Toggle* toggle() const;
    void showLabel(bool on);
    void fadeMusic(float from, float to);
};

}  // namespace Brightfold
