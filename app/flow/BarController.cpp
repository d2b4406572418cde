/*
 * Holds the lock state in one flag and copies it to the animator through setUnlocked, which both a
 * press and changeBarState use.
 */
#include "app/flow/BarController.h"

#include "engine/render/Animator.h"

namespace Brightfold {

void BarController::start() {
    isBarUnlocked = false;
    lockerSprite = gameObject().findChild("LockerBarSprite");
    if (engine::GameObject* locker = lockerSprite.get())
        lockerInitalPosition = locker->transform().position().y;
    a = gameObject().getComponent<engine::Animator>();
}

void BarController::update() {
    if (isBarUnlocked) autoLockOn = true;
}

void BarController::onMouseDown() {
    setUnlocked(!isBarUnlocked);
    // Lasts only until the next update, which raises the flag again for as long as the bar stays
    // unlocked.
    if (isBarUnlocked) autoLockOn = false;
}

void BarController::changeBarState() { setUnlocked(false); }

void BarController::setUnlocked(bool unlocked) {
    isBarUnlocked = unlocked;
    if (engine::Animator* animator = a.get()) animator->setBool("unlockedBar", unlocked);
}

}  // namespace Brightfold
