// SimpleSprite: presses (real and simulated), drags and swings, movement to anchors, and sounds.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "app/audio/GameSettings.h"
#include "app/camera/CameraZoom.h"
#include "app/core/SimpleSprite.h"
#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Routine;

namespace {

// While an object is dragged or swung, a finger on it must not pan its engine's zoomed camera.
void setDisallowFingerDrag(const engine::Component& sprite, bool on) {
    engine::Engine* e = sprite.engine();
    if (CameraZoom* zoom = e ? CameraZoom::GetInstance(*e) : nullptr) zoom->disallowFingerDrag = on;
}

// The unsigned angle in degrees between two directions; 0 when either has no length.
float angleBetween(Vec2 a, Vec2 b) {
    const float la = a.length(), lb = b.length();
    if (la < 1e-15f || lb < 1e-15f) return 0;
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.f, 1.f);
    return std::acos(c) / engine::kDegToRad;
}

bool clipExists(engine::Engine& e, const std::string& path) {
    return e.room<engine::AudioSystem>().clip(path).has_value();
}

}  // namespace

// ---- start-time setup -----------------------------------------------------------------------

void SimpleSprite::startSound() {
    if (engine::Engine* e = engine()) {
        engine::GameObject* cam = e->find("Main Camera");
        _camera = cam ? cam->getComponent<engine::Camera>() : nullptr;
    }
    if (dragSwingEnabled) {
        _rigidbodySwing = gameObject().getComponent<engine::Rigidbody2D>();
        _hingeJoint = gameObject().getComponent<engine::HingeJoint2D>();
    }
    ensureAudioSource();
}

// The source is made at start, or earlier when a sound is asked for before the object started
// (the scene loader plops an object in during the frame it comes back, before its start).
engine::AudioSource* SimpleSprite::ensureAudioSource() {
    if (audioSource) return audioSource.get();
    audioSource = gameObject().addComponent<engine::AudioSource>();
    if (soundVolume == 0) {
        setStandardSoundVolume();
    } else {
        customMaxSoundVolume = soundVolume;
        setSoundVolume(soundVolume);
    }
    return audioSource.get();
}

// ---- the finger ------------------------------------------------------------------------------

engine::Camera* SimpleSprite::mainCamera() const {
    // A camera made after this object started is found at the moment of use.
    if (_camera) return _camera.get();
    engine::Engine* e = engine();
    return e ? engine::Camera::main(*e) : nullptr;
}

Vec2 SimpleSprite::fingerScreenPoint() const {
    engine::Engine* e = engine();
    return e ? e->input().mousePosition() : touchPoint;
}

Vec3 SimpleSprite::fingerWorldPoint(Vec2 screenPoint) const {
    const Vec3 screen(screenPoint.x, screenPoint.y, dragScreenPoint.z);
    engine::Camera* cam = mainCamera();
    return cam ? cam->screenToWorldPoint(screen) : screen;
}

// ---- press, release, drag -------------------------------------------------------------------

void SimpleSprite::onMouseDown() { press(fingerScreenPoint(), false); }

void SimpleSprite::press(Vec2 screenPoint, bool /*simulated*/) {
    if (touchDisabled) return;
    touchPoint = screenPoint;
    touchScreenToWorldPoint = fingerWorldPoint(screenPoint);
    if (dragEnabled)
        dragOffset = transform().position() - touchScreenToWorldPoint + additionalOffset;
    else if (dragSwingEnabled)
        fingerToUpVectorOffset = transform().worldToLocal(touchScreenToWorldPoint).x;
    currentTrack = 0;
    post(SIMPLE_SPRITE_TOUCH_BEGAN);  // scripts may change the touch animation or lock here
    touchStep();
    if (!autoplay) sendTouchAnalytics();
}

void SimpleSprite::touchStep() {
    if (isAnimating) return;
    if (moveOnTouch) {
        moveBy(false);
        return;
    }
    // Nothing to play leaves the object free: marked as animating, it would wait for an end
    // that never comes and ignore every later tap.
    auto touch = resolveTouchAnimation();
    if (!touch) {
        if (!specificTouchAnimation.empty())
            engine::Log::warning(gameObject().name() + ": no touch animation \"" +
                                 specificTouchAnimation + "\"");
        return;
    }
    isAnimating = true;
    animationID = *touch;
    stopIdleAnimation();
    if (engine::AnimationState* state = _animationState())
        state->setAnimation(0, animationID, false);
    playTouchSound();
}

void SimpleSprite::onMouseUp() {
    if (touchDisabled) return;
    if (dragEnabled) setDisallowFingerDrag(*this, false);
    if (dragSwingEnabled) {
        if (engine::Rigidbody2D* body = _rigidbodySwing.get()) body->setKinematic(false);
        setDisallowFingerDrag(*this, false);
    }
    currentTrack = 0;
    post(SIMPLE_SPRITE_TOUCH_ENDED);
}

// Drags ignore the touch lock: a locked object still follows the finger.
void SimpleSprite::onMouseDrag() {
    if (dragEnabled)
        dragStep();
    else if (dragSwingEnabled)
        swingStep();
    else
        return;
    post(SIMPLE_SPRITE_DRAG_MOVING);
}

void SimpleSprite::dragStep() {
    setDisallowFingerDrag(*this, true);
    const Vec3 p = fingerWorldPoint(fingerScreenPoint()) + dragOffset;
    currentDragPosition = p;  // unclamped: scripts test where the finger asks for
    Vec3 at = p;
    if (p.x < dragAreaStart.x) at.x = dragAreaStart.x;
    if (p.x > dragAreaEnd.x) at.x = dragAreaEnd.x;
    if (p.y < dragAreaStart.y) at.y = dragAreaStart.y;
    if (p.y > dragAreaEnd.y) at.y = dragAreaEnd.y;
    transform().setPosition(at);
}

// Points the object's up axis from the finger toward its hinge anchor (away from it for a
// negative gravity scale), so the object hangs toward the finger; on release physics takes over.
void SimpleSprite::swingStep() {
    setDisallowFingerDrag(*this, true);
    engine::HingeJoint2D* hinge = _hingeJoint.get();
    if (!hinge) return;
    engine::Transform& t = transform();
    const float depth = t.position().z;
    Vec3 finger = fingerWorldPoint(fingerScreenPoint());
    finger.z = depth;
    Vec3 local = t.worldToLocal(finger);
    local.x -= fingerToUpVectorOffset;
    const Vec2 target = t.localToWorld(local).xy();
    Vec2 anchor = hinge->connectedAnchor;  // world space unless it hangs on another body
    if (engine::Rigidbody2D* other = hinge->connectedBody.get())
        anchor = other->transform().localToWorld(Vec3(anchor)).xy();
    // Only the plane counts: the object's own depth is no offset.
    if (t.worldToLocal(Vec3(anchor.x, anchor.y, depth)).xy().length() > 1e-4f) {
        engine::Log::warning(
            "The part with an anchor offset to the transform is broken right now, needs fixing");
        return;
    }
    engine::Rigidbody2D* body = _rigidbodySwing.get();
    const bool gravityUp = !body || body->gravityScale >= 0;
    const Vec2 v = gravityUp ? anchor - target : target - anchor;
    const float sign = v.x >= 0 ? 1.f : -1.f;
    const float lower = std::min(hinge->lowerAngle, hinge->upperAngle);
    const float upper = std::max(hinge->lowerAngle, hinge->upperAngle);
    const float angle = std::clamp(-sign * angleBetween({0, 1}, v), lower, upper);
    t.setEulerAngles({0, 0, angle});
}

void SimpleSprite::playTouchAnimation() { touchStep(); }

void SimpleSprite::playTouchAnimation(float delay) {
    if (delay <= 0) {
        press(fingerScreenPoint(), true);
        return;
    }
    startRoutine([](SimpleSprite* self, float delay) -> Routine {
        co_await engine::seconds(delay);
        self->press(self->fingerScreenPoint(), true);
    }(this, delay));
}

void SimpleSprite::thumbStartAnimation() { press(fingerScreenPoint(), true); }

void SimpleSprite::playMoveAnimationOnTouch(float delay) {
    moveOnTouch = true;
    playTouchAnimation(delay);
}

void SimpleSprite::sendTouchAnalytics() {
    engine::Engine* e = engine();
    if (!e) return;
    e->room<engine::Analytics>().customEvent(
        "BF_ANIMATIONS", {{"Game Object Name", descriptorID}, {"Scene", e->sceneName()}});
}

// ---- colliders -------------------------------------------------------------------------------

bool SimpleSprite::isTouchOnCollider(int n) const {
    const auto boxes = gameObject().getComponents<engine::BoxCollider2D>();
    if (n < 0 || n >= static_cast<int>(boxes.size())) {
        engine::Log::warning(gameObject().name() + ": no box collider " + std::to_string(n));
        return false;
    }
    return boxes[static_cast<size_t>(n)]->overlapPoint(fingerWorldPoint(fingerScreenPoint()).xy());
}

bool SimpleSprite::disableCollider(int n, bool disabled) {
    const auto boxes = gameObject().getComponents<engine::BoxCollider2D>();
    if (n < 0 || n >= static_cast<int>(boxes.size())) {
        engine::Log::warning(gameObject().name() + ": no box collider " + std::to_string(n));
        return false;
    }
    engine::BoxCollider2D* box = boxes[static_cast<size_t>(n)];
    box->setEnabled(!disabled);
    return box->enabled();
}

// ---- movement --------------------------------------------------------------------------------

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
    isMoving = true;
    // Already at its end point: the next step ends the movement; there is no walk to show.
    if (moveEndPoint() == transform().position()) return;
    // Asked again on the way (another tap, a new anchor) with the loop it walks with: the walk
    // goes on; restarting the loop would announce an end before the arrival.
    if (walking_ && currentAnimationName(0) == *move) return;
    stopIdleAnimation();
    cancelMoveLoopStart();
    if (_animationState())
        moveLoopStart_ = startRoutine([](SimpleSprite* self, std::string anim) -> Routine {
            co_await engine::seconds(0.001f);
            if (engine::AnimationState* state = self->_animationState())
                state->setAnimation(0, anim, true);
        }(this, *move));
    walking_ = true;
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

Vec3 SimpleSprite::moveEndPoint() const {
    Vec3 target =
        moveAnchor ? moveAnchor->transform().position() : initialPosition + movingDistance;
    if (ignoreYAxis) target.y = transform().position().y;
    return target;
}

void SimpleSprite::movementStep() {
    if (!isMoving) return;
    const Vec3 target = moveEndPoint();
    const Vec3 here = transform().position();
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

void SimpleSprite::cancelMoveLoopStart() {
    if (moveLoopStart_) stopRoutine(std::exchange(moveLoopStart_, {}));
}

void SimpleSprite::stopMoveAnimation() {
    isMoving = false;
    cancelMoveLoopStart();
    // A walk's looping sound ends with it, whatever track 0 plays by now; a forced movement
    // started no sound, so one playing is not its to stop. The sound stops before the end is
    // announced: what the scripts start on the arrival (another walk, a sound) stays on.
    const bool moveLoop = currentAnimationName(0).find(MOVE_LOOP) != std::string::npos;
    if (std::exchange(walking_, false) || moveLoop) stopSoundIfAllowed();
    if (moveLoop)
        _animationState()->clearTrack(0);  // announces the end and the return to idle
    else
        post(SIMPLE_SPRITE_ANIMATION_ENDED);
}

bool SimpleSprite::isTouchOnSpriteInRect(float sx, float sy, float ex, float ey) const {
    const Vec3 p = touchScreenToWorldPoint;
    return p.x >= sx && p.x <= ex && p.y >= sy && p.y <= ey;
}

bool SimpleSprite::isCurrentDragPositionInRect(float sx, float sy, float ex, float ey) const {
    const Vec3 p = currentDragPosition;
    return p.x >= sx && p.x <= ex && p.y >= sy && p.y <= ey;
}

// ---- sounds ----------------------------------------------------------------------------------

std::string SimpleSprite::defaultSoundFolder() const {
    engine::Engine* e = engine();
    return (e ? e->sceneName() : std::string()) + "/" + getSkeletonName();
}

void SimpleSprite::playSound(const std::string& name, bool loop, const std::string& folder) {
    engine::Engine* e = engine();
    if (!e || !GameSettings::settingSoundIsOn(*e)) return;
    engine::AudioSource* source = ensureAudioSource();
    if (!source) return;
    const std::string path = "Sounds/" + folder + "/" + name;
    if (!clipExists(*e, path)) return;  // a sound without a clip plays nothing, silently
    // The switches as they are now: an object set up while sounds were off, or before the limit
    // changed, is heard at the level the settings ask for today.
    GameSettings::setProperSoundsVolume(*source, soundVolume);
    source->clip = path;
    source->loop = loop;
    source->play();
}

void SimpleSprite::playSound(const std::string& name, float delay) {
    playSound(name, false, delay);
}

void SimpleSprite::playSound(const std::string& name, bool loop, float delay) {
    startRoutine([](SimpleSprite* self, std::string name, bool loop, float delay) -> Routine {
        co_await engine::seconds(delay);
        self->playSound(name, loop, self->defaultSoundFolder());
    }(this, name, loop, delay));
}

void SimpleSprite::playSound(const std::string& name, const std::string& folder, float delay) {
    startRoutine(
        [](SimpleSprite* self, std::string name, std::string folder, float delay) -> Routine {
            co_await engine::seconds(delay);
            self->playSound(name, false, folder);
        }(this, name, folder, delay));
}

void SimpleSprite::playSecondarySound(const std::string& name, bool loop,
                                      const std::string& suffix) {
    engine::Engine* e = engine();
    if (!e || !GameSettings::settingSoundIsOn(*e)) return;
    const std::string path = "Sounds/" + defaultSoundFolder() + "/" + name;
    if (!clipExists(*e, path)) return;
    engine::GameObject* other = e->find(gameObject().name() + suffix);
    engine::AudioSource* source = other ? other->getComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::warning(gameObject().name() + ": no audio source on \"" + gameObject().name() +
                             suffix + "\" for a secondary sound");
        return;
    }
    source->clip = path;
    source->loop = loop;
    source->play();
}

void SimpleSprite::stopSecondarySound(const std::string& suffix) {
    engine::Engine* e = engine();
    if (!e || !GameSettings::settingSoundIsOn(*e)) return;
    engine::GameObject* other = e->find(gameObject().name() + suffix);
    if (engine::AudioSource* source = other ? other->getComponent<engine::AudioSource>() : nullptr)
        source->stop();
}

void SimpleSprite::stopSecondarySound(const std::string& suffix, float delay) {
    startRoutine([](SimpleSprite* self, std::string suffix, float delay) -> Routine {
        co_await engine::seconds(delay);
        self->stopSecondarySound(suffix);
    }(this, suffix, delay));
}

void SimpleSprite::playCurrentSound() {
    if (engine::AudioSource* source = audioSource.get()) source->play();
}

void SimpleSprite::stopSound() {
    engine::AudioSource* source = audioSource.get();
    engine::Engine* e = engine();
    if (source && e && GameSettings::settingSoundIsOn(*e)) source->stop();
}

void SimpleSprite::setSoundVolume(float v) {
    engine::AudioSource* source = audioSource.get();
    if (engine::Engine* e = engine(); source && e)
        source->volume = GameSettings::findCustomVolumeIfReduced(*e, v);
    soundVolume = v;
}

void SimpleSprite::setStandardSoundVolume() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    GameSettings::setProperSoundsVolume(*source, customMaxSoundVolume);
    engine::Engine* e = engine();
    soundVolume =
        e ? GameSettings::findCustomVolumeIfIncreased(*e, source->volume) : source->volume;
}

void SimpleSprite::playTouchSound() { playSound(soundOnTouch); }
void SimpleSprite::playMoveSound() { playSound(soundMoveLoop, true); }

void SimpleSprite::stopSoundIfAllowed() {
    engine::AudioSource* source = audioSource.get();
    if (source && source->isPlaying() && !doNotStopSound) stopSound();
}

}  // namespace Brightfold
