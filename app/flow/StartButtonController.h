#pragma once
// A button of the start menu: the start button (moveOut true) opens the choice of scenes, the
// back button (moveOut false) closes it. Both move the screen's design through the bools
// "moveOut" (on "ScreenDesign") and "moveIn" (on "ScreenDesignSkyAndClouds"); the scene's
// animators do the sliding, the help button "HelpButton" included.
//
// Back key, once per press: with the choice open the back button closes it; with it closed the
// start button quits the app. The state (isUp) is one per engine, shared by both buttons and
// reset to closed by the start button when it starts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class StartButtonController : public engine::Component {
public:
    static constexpr const char* SOUND_FOLDER = "General";
    static constexpr const char* PRESS_SOUND = "menue_roll_smoothered_5";

    bool moveOut = false;  // scene

    // True while the choice of scenes is open.
    static bool isUp(engine::Engine& engine);

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;

    // Opens (moveOut) or closes the choice of scenes.
    void startSceneNavigation();
    bool isMoveOut() const { return moveOut; }
    // Quits through the engine's quit path, as closing the window does.
    void ExitGame();
    void delayActionFor(std::function<void()> action, float delay);

private:
    void menuAnimation();
    void askForRating();

    engine::Ref<engine::GameObject> forParents;
};

}  // namespace Brightfold
