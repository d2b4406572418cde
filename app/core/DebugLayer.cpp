/*
 * Turns animation begin and end notices into text on two optional labels, the newest on one and
 * the one before it on the other.
 */
#include "app/core/DebugLayer.h"

#include "app/core/SimpleSprite.h"

namespace Brightfold {

void DebugLayer::show(const std::string& text) {
    // The old text must be copied before the next line overwrites it. With only one label set,
    // that label still works alone.
    if (_previousAnimationLabel && _animationLabel)
        _previousAnimationLabel->text = _animationLabel->text;
    if (_animationLabel) _animationLabel->text = text;
}

void DebugLayer::handleTrigger_AnimationBegan(const Notification&, SimpleSprite* sprite,
                                              const std::string& animationID) {
    if (!sprite) return;
    show("Sprite: " + sprite->gameObject().name() + " - Animation BEGAN: " + animationID + ".");
}

void DebugLayer::handleTrigger_AnimationEnded(const Notification&, SimpleSprite* sprite,
                                              const std::string&) {
    if (!sprite) return;
    show("Sprite: " + sprite->gameObject().name() +
         " - Animation ENDED: " + sprite->currentAnimationID() + ".");
}

}  // namespace Brightfold
