/*
 * A release starts one shared motion: it zeroes both progress counters and sets isMoving, and from
 * then on update() adds the frame's share to them and eases each object towards its height.
 * Objects whose reference is empty are skipped.
 */
#include "app/flow/StartMenuController.h"

#include <algorithm>

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

namespace Brightfold {

namespace {

float smoothStep(float t) {
    // Progress keeps growing past 1 in update(), so the clamp is what holds the objects at their
    // targets.
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

void moveToHeight(const engine::Ref<engine::GameObject>& object, float height, float t) {
    engine::GameObject* o = object.get();
    if (!o) return;
    const engine::Vec3 from = o->transform().position();
    // The blend starts from the current height, not a remembered one, so each frame covers part of
    // the remaining way; x and z stay as they are.
    o->transform().setPosition(engine::lerp(from, {from.x, height, from.z}, smoothStep(t)));
}

}  // namespace

void StartMenuController::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), true, true);
}

void StartMenuController::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), true, false);
    engine::GameObject* moreApps = engine() ? engine()->find("MoreAppsButton") : nullptr;
    if (auto* animator = moreApps ? moreApps->getComponent<engine::Animator>() : nullptr)
        animator->setBool("moveButtonIn", false);
    tButton = tBG = 0;
    isMoving = true;
}

void StartMenuController::update() {
    if (!isMoving) return;
    const float step = buttonMovingSpeed * engine()->deltaTime();
    tButton += step;
    tBG += step;
    moveToHeight(startButton, buttonFinalPosition * direction, tButton);
    moveToHeight(bg1, bg1FinalPosition * direction, tBG);
    for (const auto* thumb : {&thumbScene1, &thumbScene2, &thumbScene3})
        moveToHeight(*thumb, thumbsFinalPosition * direction, tButton);
    moveToHeight(buttonBack, buttonBackFinalPosition * direction, tButton);
}

}  // namespace Brightfold
