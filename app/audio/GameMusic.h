#pragma once
// The persistent music object ("GameMusic"). The first one of a run becomes the instance and
// survives scene loads; a later one (its scene loaded again) destroys its own object. When the
// instance wakes it settles the stored switches (sounds on and the volume limit off at every
// start, music on unless a choice is stored) and loads the start theme, which it plays from its
// start with music on. The first game scene switches it to the game theme (GameMusicScene).
//
// The trace gets "music" (clip, null when stopped; volume) whenever either changes.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class GameMusic : public engine::Component {
public:
    static constexpr const char* MUSIC_PATH = "Sounds/BackgroundTheme/";
    static constexpr const char* MUSIC_START_SCENE = "4_mit_chords_glockenspiel";
    static constexpr const char* MUSIC_GAME_SCENES = "1_grade_durch_piano";
    static constexpr float TURN_ON_FADE = 0.5f;

    engine::Ref<engine::AudioSource> audioSource;

    // The engine's instance, or null.
    static GameMusic* GetInstance(engine::Engine& engine);
    // With music on, fades in from silence (for scenes and animations that name it).
    void turnOnMusic(const std::string& message = {});
    // Fades out, then after `fade` + 0.1 s plays `clip` (a theme's name) from its start, fading
    // in over `fade`. Runs on this persistent object, so a scene change cannot cut it short.
    void switchTheme(const std::string& clip, float fade);

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    engine::Routine crossFade(std::string clip, float fade);
    std::string tracedClip_;
    float tracedVolume_ = -1;
};

}  // namespace Brightfold
