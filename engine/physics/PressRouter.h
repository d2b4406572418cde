#pragma once
// The press moments on 2D colliders, run once a frame in Phase::Press. A press of finger 0 that
// begins on a collider, seen through the main camera ("Main Camera"), belongs to that
// collider's object for as long as it lasts:
//   - the frame it begins: onMouseDown;
//   - every later frame while the finger stays down: onMouseDrag;
//   - the frame it ends or is cancelled, wherever the finger is: onMouseUp.
// The front-most collider under the finger wins (the order of Physics2D.h) among all layers but
// "Ignore Raycast"; a finger outside the camera's viewport presses nothing. Each moment
// goes to every component of the object, enabled or not (a component that stopped its own
// updates still hears presses), while the object is active. Without a main camera no collider
// is pressed.
//
// What is drawn in front of the world (the interface) is asked first through the front hit test:
// an object it finds at the finger's screen point takes the press instead of any collider.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class PhysicsWorld;

class PressRouter {
public:
    PressRouter(Engine& engine, PhysicsWorld& world) : engine_(engine), world_(world) {}

    void frame();
    // The object of the press under way, if any.
    GameObject* pressedObject() const { return pressed_.get(); }

    using FrontHitTest = std::function<GameObject*(Vec2 screenPoint)>;
    void setFrontHitTest(FrontHitTest test) { frontHitTest_ = std::move(test); }

private:
    void send(GameObject* object, void (Component::*moment)());
    void begin(GameObject& object);

    Engine& engine_;
    PhysicsWorld& world_;
    Ref<GameObject> pressed_;
    bool pressing_ = false;
    FrontHitTest frontHitTest_;
};

}  // namespace engine
