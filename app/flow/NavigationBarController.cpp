/*
 * Keeps the lock flag, the two animators and the touch collider of a bar together, and decides
 * what a back key press means. On waking, a bar that does not fit the screen is discarded before
 * its parts are looked up. A press and changeBarState both send the lock to the animators through
 * setLockedBools, but only the press reports to analytics. The back key runs through a chain of
 * cases in which the first match uses up the press.
 */
#include "app/flow/NavigationBarController.h"

#include <string>

#include "app/camera/CameraZoom.h"
#include "app/flow/AppInfo.h"
#include "app/flow/ParentalGateSeam.h"
#include "app/flow/ScenesNavigationController.h"
#include "app/flow/ThumbsViewController.h"
#include "app/services/BFEngineAnalytics.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

// Null without a main camera and also when the camera has no CameraZoom, so the result needs a
// test.
CameraZoom* zoomOf(engine::Engine& engine) {
    engine::GameObject* camera = engine.find("Main Camera");
    return camera ? camera->getComponent<CameraZoom>() : nullptr;
}

}  // namespace

bool NavigationBarController::suits(bool vertical, float iPhoneXScale) {
    // Exactly one kind suits a given scale. At 0.6 the comparison is true and the vertical bar
    // stays; at 0.55 itself it is false and the horizontal one stays.
    return vertical == (iPhoneXScale > VERTICAL_BAR_SCALE);
}

NavigationBarController* NavigationBarController::find(engine::Engine& engine) {
    engine::GameObject* bar = engine.find("NavigationBar");
    return bar ? bar->getComponent<NavigationBarController>() : nullptr;
}

void NavigationBarController::awake() {
    if (!suits(isVertical, CommonUtils::getCurrentIPhoneXScale(*engine()))) {
        gameObject().setActive(false);  // gone for this frame's finds and presses already
        engine()->destroy(gameObject());
        return;
    }
    navigationBarAnimator = gameObject().getComponent<engine::Animator>();
    if (engine::GameObject* locker = gameObject().findChild("LockerBarSprite"))
        lockerAnimator = locker->getComponent<engine::Animator>();
    touchCollider = gameObject().getComponent<engine::BoxCollider2D>();
    // The animators start from the lock, with the locker inviting a press.
    setLockedBools(true);
    if (lockerAnimator) lockerAnimator->setBool("restartBounce", true);
}

void NavigationBarController::update() {
    if (engine()->input().keyDown(engine::Key::Back) && !ParentalGateSeam::isShowing(*engine()))
        onBackKey();
}

void NavigationBarController::MouseDown() {
    // Taken before the flag changes, as the animators, the bounce and the analytics label below
    // all depend on which way the lock is moving.
    const bool unlocking = isBarLocked;
    setLockedBools(!unlocking);
    if (unlocking && lockerAnimator) lockerAnimator->setBool("restartBounce", false);
    isBarLocked = !unlocking;
    const bool startScene = engine()->sceneName() == "StartScene";
    BFEngineAnalytics::tagUIEvent(*engine(), startScene ? START_NAV_BAR : GAME_NAV_BAR,
                                  unlocking ? BAR_UNLOCKED : BAR_LOCKED);
}

void NavigationBarController::changeBarState() {
    isBarLocked = true;
    setLockedBools(true);
    if (lockerAnimator) lockerAnimator->setBool("restartBounce", true);
}

void NavigationBarController::BlockNavigationBar(bool block) {
    if (touchCollider) touchCollider->setEnabled(!block);
}

bool NavigationBarController::isBlocked() const {
    // A bar without a collider counts as blocked too, which leaves the back key nothing but
    // zooming out.
    return !touchCollider || !touchCollider->enabled();
}

void NavigationBarController::setLockedBools(bool locked) {
    if (navigationBarAnimator) navigationBarAnimator->setBool("isBarLocked", locked);
    if (lockerAnimator) lockerAnimator->setBool("isBarLocked", locked);
}

void NavigationBarController::onBackKey() {
    engine::Engine& e = *engine();
    const bool gameScene = AppInfo::isGameScene(e);
    CameraZoom* zoom = gameScene ? zoomOf(e) : nullptr;
    // Outside the game scenes zoom is null, so this is false there and both zoom cases drop out.
    const bool zoomedIn = zoom && zoom->zoomedIn;
    if (isBlocked()) {
        if (zoomedIn) zoom->ZoomOut();
    } else if (!isBarLocked) {
        // Goes through the press handler, so closing the bar with the key is also reported as a
        // lock.
        MouseDown();
    } else if (gameScene && ThumbsViewController::isViewShown(e)) {
        ThumbsViewController::hideShownView(e);
    } else if (zoomedIn) {
        zoom->ZoomOut();
    } else if (!e.find("ChildProtectionAdviceView(Clone)")) {
        // While the advice view exists the press does nothing, instead of leaving the scene under
        // it.
        ScenesNavigationController::goBack(e);
    }
}

}  // namespace Brightfold
