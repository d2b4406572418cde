/*
 * Turns the state of finger 0 into press callbacks, one step a frame. While pressing_ is set,
 * frame() just follows the object in pressed_ and does no hit testing; otherwise a finger in its
 * Began phase picks an object and begin() opens the press.
 */
#include "engine/physics/PressRouter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

void PressRouter::frame() {
    const Touch* t = engine_.input().findFinger(0);
    // The flag is kept apart from pressed_: if the object dies mid-press, nothing is sent, yet no
    // new press starts until this one ends.
    if (pressing_) {
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            pressing_ = false;
            // The press is closed before the handlers run, so pressedObject() is already empty
            // during onMouseUp.
            GameObject* o = pressed_.get();
            pressed_.reset();
            send(o, &Component::onMouseUp);
        } else {
            send(pressed_.get(), &Component::onMouseDrag);
        }
        return;
    }
    if (!t || t->phase != TouchPhase::Began) return;
    if (GameObject* front = frontHitTest_ ? frontHitTest_(t->position) : nullptr)
        return begin(*front);
    Camera* cam = Camera::main(engine_);
    if (!cam || !cam->pixelRect().contains(t->position)) return;
    const Vec2 p = cam->screenToWorldPoint(Vec3(t->position)).xy();
    std::vector<Collider2D*> hits;
    if (world_.overlapPoint(p, hits, 1, Physics2D::kDefaultLayers) == 0) return;
    begin(hits.front()->gameObject());
}

void PressRouter::begin(GameObject& object) {
    pressing_ = true;
    pressed_ = Ref<GameObject>(object);
    send(pressed_.get(), &Component::onMouseDown);
}

void PressRouter::send(GameObject* object, void (Component::*moment)()) {
    if (!object || object->destroying()) return;
    const Ref<GameObject> target(object);  // a handler may destroy it
    std::vector<Ref<Component>> receivers;
    // Receivers are listed before the first call, so a handler that adds or removes components
    // cannot disturb the loop.
    for (Component* c : object->getComponents<Component>()) receivers.emplace_back(c);
    for (auto& ref : receivers) {
        GameObject* o = target.get();
        if (!o || !o->activeInHierarchy()) return;
        if (Component* c = ref.get()) (c->*moment)();
    }
}

}  // namespace engine
