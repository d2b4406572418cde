// SimpleSprite: presses (real and simulated), the touch step, and movement to anchors.
#include "app/core/SimpleSprite.h"

#include "engine/core/Engine.h"

namespace Brightfold {

using engine::Routine;

void SimpleSprite::press(Vec2 screenPoint, bool /*simulated*/) {
    if (touchDisabled) return;
    touchPoint = screenPoint;
    currentTrack = 0;
    post(SIMPLE_SPRITE_TOUCH_BEGAN);
    touchStep();
    if (!autoplay) sendTouchAnalytics();
}

void SimpleSprite::touchStep() {
    if (isAnimating) return;
    if (moveOnTouch) {
        moveBy(false);
        return;
    }
    isAnimating = true;
    auto touch = resolveTouchAnimation();
    if (!touch) return;  // stays marked as animating until one of its animations ends
    animationID = *touch;
    stopIdleAnimation();
    if (_animationState) _animationState->setAnimation(0, animationID, false);
    playTouchSound();
}

void SimpleSprite::playTouchAnimation() { touchStep(); }

void SimpleSprite::playTouchAnimation(float delay) {
    if (delay <= 0) {
        press(touchPoint, true);
        return;
    }
    startRoutine([](SimpleSprite* self, float delay) -> Routine {
        co_await engine::seconds(delay);
        self->press(self->touchPoint, true);
    }(this, delay));
}

void SimpleSprite::thumbStartAnimation() { press(touchPoint, true); }

void SimpleSprite::playMoveAnimationOnTouch(float delay) {
    moveOnTouch = true;
    playTouchAnimation(delay);
}

void SimpleSprite::moveBy() { moveBy(false); }

void SimpleSprite::moveBy(Vec3 distance) {
    movingDistance = distance;
    moveBy(false);
}

void SimpleSprite::moveBy(bool force) {
    if (force) {
        isMoving = true;
        return;
    }
    auto move = resolveMoveAnimation();
    if (!move) return;
    stopIdleAnimation();
    if (_animationState)
        startRoutine([](SimpleSprite* self, std::string anim) -> Routine {
            co_await engine::seconds(0.001f);
            if (self->_animationState) self->_animationState->setAnimation(0, anim, true);
        }(this, *move));
    isMoving = true;
    playMoveSound();
}

void SimpleSprite::moveBy(float delay, bool force) {
    if (delay <= 0) {
        moveBy(force);
        return;
    }
    startRoutine([](SimpleSprite* self, float delay, bool force) -> Routine {
        co_await engine::seconds(delay);
        self->moveBy(force);
    }(this, delay, force));
}

void SimpleSprite::setNewMoveAnchor(const std::string& name) {
    engine::Engine* e = engine();
    moveAnchor = e ? e->find(name) : nullptr;
}

void SimpleSprite::movementStep() {
    if (!isMoving) return;
    Vec3 target = moveAnchor ? moveAnchor->transform().position() : initialPosition + movingDistance;
    const Vec3 here = transform().position();
    if (ignoreYAxis) target.y = here.y;
    const Vec3 delta = target - here;
    const float dist = delta.length();
    const float step = movingSpeed * (engine() ? engine()->deltaTime() : 0.f);
    if (dist <= step || dist == 0) {
        transform().setPosition(target);
        stopMoveAnimation();
    } else {
        transform().setPosition(here + delta * (step / dist));
    }
}

void SimpleSprite::stopMoveAnimation() {
    isMoving = false;
    if (currentAnimationID(0).find(MOVE_LOOP) == std::string::npos) {
        post(SIMPLE_SPRITE_ANIMATION_ENDED);
        return;
    }
    _animationState->clearTrack(0);
    stopSoundIfAllowed();
}

bool SimpleSprite::isTouchOnSpriteInRect(float sx, float sy, float ex, float ey) const {
    const Vec3 p = touchScreenToWorldPoint;
    return p.x >= sx && p.x <= ex && p.y >= sy && p.y <= ey;
}

bool SimpleSprite::isCurrentDragPositionInRect(float sx, float sy, float ex, float ey) const {
    const Vec3 p = currentDragPosition;
    return p.x >= sx && p.x <= ex && p.y >= sy && p.y <= ey;
}

// Sound and analytics reach the audio room and the analytics service; until those are wired to
// the object these do nothing.
void SimpleSprite::startSound() {}
void SimpleSprite::playTouchSound() {}
void SimpleSprite::playMoveSound() {}
void SimpleSprite::stopSoundIfAllowed() {}
void SimpleSprite::sendTouchAnalytics() {}

}  // namespace Brightfold
