/*
 * Turns the router's touch steps into the state in data, an optional move of the object and a call
 * of the matching hook. Enter fixes the distance between finger and object, and the drag steps
 * reuse it. Enter and exit take world positions, while drag takes a viewport position and converts
 * it with the router's camera. An object with touchWithoutCollider connects itself to the router's
 * events while enabled.
 */
#include "app/core/TouchObject.h"

#include "app/core/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Vec3;

engine::Camera* TouchObject::routerCamera() const {
    InputManager* router = inputManager.get();
    return router ? router->Camera() : nullptr;
}

// Keeps the finger's x and y but the object's z, so following a finger does not take over its
// depth.
Vec3 TouchObject::atOwnDepth(Vec3 p) const { return {p.x, p.y, transform().position().z}; }

bool TouchObject::HandleTouchEnter(Vec3 p) {
    if (!touchEnabled) return swallowTouch;
    engine::Camera* cam = routerCamera();
    const Vec3 viewport = cam ? cam->worldToViewportPoint(p) : Vec3{};
    touchViewPortStartPosition = viewport;
    touchViewPortLastPosition = viewport;
    data.state = InputData::Entered;
    const Vec3 finger = atOwnDepth(p);
    // Keeps the object from jumping to the finger: with the object at x 5 and the finger at 3 the
    // offset is 2, so a finger at 7 later gives 9. A touch without a collider may start anywhere,
    // so there the object goes to the finger itself.
    positionOffset = noCollider ? Vec3::zero() : transform().position() - finger;
    const Vec3 target = finger + positionOffset + Vec3(touchAdditionalOffset);
    data.currentPos = target;
    data.lastPos = target;
    OnTouch.invoke();
    TouchEnter();
    return swallowTouch;
}

void TouchObject::HandleTouchDrag(Vec3 v) {
    if (!touchEnabled) return;
    data.state = InputData::Dragging;
    // Measured in viewport units since the previous step, not since the touch began: from x 0.40
    // to 0.45 gives 0.05.
    data.swipeDirection = v - touchViewPortLastPosition;
    engine::Camera* cam = routerCamera();
    const Vec3 finger = atOwnDepth(cam ? cam->viewportToWorldPoint(v) : data.currentPos);
    data.currentPos = finger + positionOffset + Vec3(touchAdditionalOffset);
    if (dragable) transform().setPosition(data.currentPos);
    TouchDrag();
    // Updated after the hook, so TouchDrag() can still compare the new position with the previous
    // one.
    data.lastPos = data.currentPos;
    touchViewPortLastPosition = v;
}

void TouchObject::HandleTouchExit(Vec3 p) {
    if (!touchEnabled) return;
    data.state = InputData::Exited;
    data.currentPos = atOwnDepth(p) + positionOffset;
    TouchExit();
}

void TouchObject::HandleTouchDragExit(Vec3 p) {
    if (!touchEnabled) return;
    data.state = InputData::ExitedAfterDrag;
    data.currentPos = atOwnDepth(p) + positionOffset;
    TouchDragExit();
}

void TouchObject::ForceTouchExit() {
    if (InputManager* router = inputManager.get()) router->ExitTouch(this);
}

void TouchObject::start() {
    if (engine::Engine* e = engine()) inputManager = InputManager::I(*e);
    Init = true;
    // An onEnable() before this point does nothing because Init is false and the router is not yet
    // known, so it is repeated here.
    onEnable();
}

void TouchObject::onEnable() {
    if (Init && touchWithoutCollider) subscribeWithoutCollider();
}

void TouchObject::onDisable() {
    if (Init && touchWithoutCollider) unsubscribeWithoutCollider();
}

void TouchObject::subscribeWithoutCollider() {
    InputManager* router = inputManager.get();
    if (!router || !routerEvents_.empty()) return;  // already listening
    noCollider = true;
    // The connections go with this object, so the handlers never outlive it.
    routerEvents_.push_back(
        router->TouchEnterEvent.connect([this](Vec3 p) { HandleTouchEnter(p); }));
    routerEvents_.push_back(router->TouchExitEvent.connect([this](Vec3 p) { HandleTouchExit(p); }));
    routerEvents_.push_back(router->TouchDragEvent.connect([this](Vec3 v) { HandleTouchDrag(v); }));
}

// Emptying the list also lets a later enable connect again.
void TouchObject::unsubscribeWithoutCollider() { routerEvents_.clear(); }

}  // namespace Brightfold
