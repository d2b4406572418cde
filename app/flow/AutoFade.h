#pragma once
// The one way from scene to scene: a persistent object ("AutoFade") that covers the screen with
// a colour, swaps the scene (the heavy ones through "LoadingScreen") and uncovers it again.
// Every change of scene in the app goes through LoadLevel; ShowFade covers and uncovers the
// screen around an action instead of a load.
//
// (First form: the load happens at once, without the fade and the loading screen.)
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class AutoFade : public engine::Component {
public:
    // Stores the scene under "nextLevel" and starts the transition to it.
    static void LoadLevel(engine::Engine& engine, std::string_view aLevelName, float aFadeOutTime,
                          float aFadeInTime, engine::Color aColor,
                          bool aDisableLoadingScreen = false);
    // Covers the screen, runs the action at full cover and uncovers it; nothing while fading.
    static void ShowFade(engine::Engine& engine, float aFadeOutTime, float aFadeInTime,
                         engine::Color aColor, std::function<void()> alternativeAction);
    // True while a transition runs.
    static bool Fading(engine::Engine& engine);
};

}  // namespace Brightfold
