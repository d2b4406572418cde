/*
 * Links a thumbnail to its scene object by name alone: the release closes the view, turns the
 * thumbnail's own name into the object's and starts that object's reaction if it is found.
 */
#include "app/flow/ThumbsPreviewButton.h"

#include <string>

#include "app/core/SimpleSprite.h"
#include "app/flow/NavigationBarController.h"
#include "app/flow/ThumbsViewController.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Brightfold {

void ThumbsPreviewButton::start() {
    // Kept before a touch scales the button, so the release can hand back the scene's own size.
    restScale_ = transform().localScale();
    updateButton();
}

void ThumbsPreviewButton::updateButton() {
    engine::Vec3 angles = transform().localEulerAngles();
    // The angle replaces the old one rather than adding to it, so repeated tilts stay within 3
    // degrees.
    angles.z = engine()->random().range(-MAX_TILT, MAX_TILT);
    transform().setLocalEulerAngles(angles);
}

void ThumbsPreviewButton::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButton, true);
    if (NavigationBarController* bar = NavigationBarController::find(*engine()))
        bar->changeBarState();
}

void ThumbsPreviewButton::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButton, false, restScale_);
    engine::Engine& e = *engine();
    ThumbsViewController::hideShownView(e);
    engine::GameObject* object = e.find(ThumbsViewController::spriteName(name()));
    if (SimpleSprite* sprite = object ? object->getComponent<SimpleSprite>() : nullptr)
        sprite->thumbStartAnimation();
}

}  // namespace Brightfold
