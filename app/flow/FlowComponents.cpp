/*
 * Tells the engine's registry the names and settable fields of the flow components. Each add pairs
 * a class with a string, and each chained field call pairs a string with a pointer to a public
 * member. A value set through a field counts only when its class reads it, which for several is
 * once, in awake or start.
 */
#include "app/flow/FlowComponents.h"

#include "app/flow/AutoFade.h"
#include "app/flow/BF_AndroidBackButtonHandler.h"
#include "app/flow/BarController.h"
#include "app/flow/BarnScene.h"
#include "app/flow/CreditsScene.h"
#include "app/flow/DisableSpashScreen.h"
#include "app/flow/FarmScene.h"
#include "app/flow/FieldsScene.h"
#include "app/flow/GameInitialSettings.h"
#include "app/flow/NavigationBarController.h"
#include "app/flow/PlopSound.h"
#include "app/flow/ScenesNavigationController.h"
#include "app/flow/SplashToStartSceneNavigation.h"
#include "app/flow/StartButtonController.h"
#include "app/flow/StartMenuController.h"
#include "app/flow/StartSceneGameTitle.h"
#include "app/flow/ThumbsPreviewButton.h"
#include "app/flow/ThumbsViewController.h"
#include "app/flow/UIScreenOverlay.h"
#include "app/flow/changeScene.h"
#include "app/flow/loadNext.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

// The strings are separate from the C++ identifiers they resemble. Renaming a class or member does
// not change its string, and changing a string, even an oddly spelled one, breaks whatever refers
// to it.
void registerFlowComponents(engine::ComponentRegistry& r) {
    // Scene changes, the loading screen and the start-up.
    r.add<AutoFade>("AutoFade").field("loadingScreenLevels", &AutoFade::loadingScreenLevels);
    r.add<UIScreenOverlay>("UIScreenOverlay");
    // No fields, because awake finds or adds the audio source and sets its clip and looping
    // itself.
    r.add<PlopSound>("PlopSound");
    r.add<loadNext>("loadNext").field("loadingAnimationObject", &loadNext::loadingAnimationObject);
    // The delay is read once, when the routine begun by start reaches its wait; the class
    // initialises it to 2.
    r.add<SplashToStartSceneNavigation>("SplashToStartSceneNavigation")
        .field("delay", &SplashToStartSceneNavigation::delay);
    // Belongs on the very object that should vanish, since awake destroys that object.
    r.add<DisableSpashScreen>("DisableSpashScreen");
    r.add<GameInitialSettings>("GameInitialSettings");
    r.add<changeScene>("changeScene")
        .field("fade", &changeScene::fade)
        .field("nextScene", &changeScene::nextScene)
        .field("canvas", &changeScene::canvas)
        .field("fadeTime", &changeScene::fadeTime)
        .field("timePercentageForText", &changeScene::timePercentageForText);
    // The three scene markers are empty classes, so only their type and name tell them apart.
    r.add<FarmScene>("FarmScene");
    r.add<FieldsScene>("FieldsScene");
    r.add<BarnScene>("BarnScene");

    // The start menu and the credits roll.
    r.add<StartButtonController>("StartButtonController")
        .field("moveOut", &StartButtonController::moveOut);
    r.add<StartMenuController>("StartMenuController")
        .field("buttonFinalPosition", &StartMenuController::buttonFinalPosition)
        .field("bg1FinalPosition", &StartMenuController::bg1FinalPosition)
        .field("thumbsFinalPosition", &StartMenuController::thumbsFinalPosition)
        .field("buttonBackFinalPosition", &StartMenuController::buttonBackFinalPosition)
        .field("buttonMovingSpeed", &StartMenuController::buttonMovingSpeed)
        .field("startButton", &StartMenuController::startButton)
        .field("buttonBack", &StartMenuController::buttonBack)
        .field("bg1", &StartMenuController::bg1)
        .field("thumbScene1", &StartMenuController::thumbScene1)
        .field("thumbScene2", &StartMenuController::thumbScene2)
        .field("thumbScene3", &StartMenuController::thumbScene3);
    r.add<StartSceneGameTitle>("StartSceneGameTitle");
    // No fields, because speed and distances are constants and start derives both vectors from the
    // screen.
    r.add<CreditsScene>("CreditsScene");

    // Navigation: the bar and its lock, its buttons, the back key and the thumbnail view.
    r.add<NavigationBarController>("NavigationBarController")
        .field("isVertical", &NavigationBarController::isVertical);
    r.add<BarController>("BarController");
    // There is no field for a destination: the name of the button's object selects it.
    r.add<ScenesNavigationController>("ScenesNavigationController")
        .field("scaleButtonOnTouch", &ScenesNavigationController::scaleButtonOnTouch);
    r.add<ThumbsViewController>("ThumbsViewController")
        .field("scaleButton", &ThumbsViewController::scaleButton)
        .field("thumbPrefab", &ThumbsViewController::thumbPrefab);
    r.add<ThumbsPreviewButton>("ThumbsPreviewButton")
        .field("scaleButton", &ThumbsPreviewButton::scaleButton);
    // The two flags are read at different times: goesBack once in start, whenParentalGateIsVisible
    // again at each press of the key.
    r.add<BF_AndroidBackButtonHandler>("BF_AndroidBackButtonHandler")
        .field("whenParentalGateIsVisible", &BF_AndroidBackButtonHandler::whenParentalGateIsVisible)
        .field("goesBack", &BF_AndroidBackButtonHandler::goesBack);
}

}  // namespace Brightfold
