#pragma once
// The one way from scene to scene: a persistent object ("AutoFade") that covers the screen with
// a colour, swaps the scene (the heavy ones through "LoadingScreen") and uncovers it again.
// Every change of scene in the app goes through LoadLevel; ShowFade covers and uncovers the
// screen around an action instead of a load.
//
// One transition at a time: a LoadLevel or ShowFade while one runs is ignored (LoadLevel logs
// it), so a second tap on a scene button cannot start a second load over the first.
// The trace gets "fade" (to, alpha) when the cover is full (alpha 1) and gone again (alpha 0).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class AutoFade : public engine::Component {
public:
    // Scenes loaded through the loading screen; the others ("SettingsScene", "CreditsScene")
    // always load directly.
    std::vector<std::string> loadingScreenLevels{"BarnScene", "FarmScene", "FieldsScene",
                                                 "StartScene"};
    std::string m_LevelName;  // the scene most recently requested; empty for a ShowFade
    bool m_Fading = false;

    static constexpr const char* LOADING_SCREEN = "LoadingScreen";

    // The transition object of this engine, made (an object "AutoFade") when there is none.
    static AutoFade& Instance(engine::Engine& engine);
    // Stores the scene under "nextLevel" and starts the transition to it. The colour's alpha is
    // not used: the cover always runs from clear to opaque.
    static void LoadLevel(engine::Engine& engine, std::string_view aLevelName, float aFadeOutTime,
                          float aFadeInTime, engine::Color aColor,
                          bool aDisableLoadingScreen = false);
    // Covers the screen, runs the action at full cover and uncovers it; nothing while fading.
    static void ShowFade(engine::Engine& engine, float aFadeOutTime, float aFadeInTime,
                         engine::Color aColor, std::function<void()> alternativeAction);
    // True while a transition runs.
    static bool Fading(engine::Engine& engine);

    // Whether a load of this scene goes through the loading screen.
    bool usesLoadingScreen(std::string_view level, bool disableLoadingScreen) const;

    void awake() override;

private:
    engine::Routine transition(float fadeOutTime, float fadeInTime, engine::Color color,
                               std::function<void()> alternativeAction, bool disableLoadingScreen);
    engine::Routine loadThroughLoadingScreen(std::string level);
    void draw(engine::Color color, float t) const;
    void traceCover(float alpha) const;
};

}  // namespace Brightfold
