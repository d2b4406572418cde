#include "app/core/InputManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec3;

namespace {

engine::Ref<InputManager>& instance(engine::Engine& e) {
    return e.room<engine::InstanceSlot<InputManager>>().instance;
}

engine::Camera* cameraOf(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.find(name);
    return o ? o->getComponent<engine::Camera>() : nullptr;
}

// The touch objects of an object and its active descendants, depth first.
void collectTouchObjects(engine::GameObject& o, std::vector<TouchObject*>& out) {
    if (!o.activeInHierarchy()) return;
    for (TouchObject* t : o.getComponents<TouchObject>()) out.push_back(t);
    for (auto& child : o.children()) collectTouchObjects(*child, out);
}

}  // namespace

InputManager::InputManager() : hudLayer(engine::Layers::mask(engine::Layers::HUDController)) {
    // Each list starts with one handler that does nothing, as scene bindings expect.
    for (EventList<>* list : {&UserActivity, &Touched, &Dragged, &Released})
        list->connect([] {}).release();
}

InputManager* InputManager::I(engine::Engine& engine) {
    InputManager* held = instance(engine).get();
    if (held && !held->gameObject().destroying()) return held;
    // Made on first use in each scene; its awake takes it as the instance.
    auto& router = engine.createObject("InputManager").addComponent<InputManager>();
    instance(engine) = router;
    return &router;
}

void InputManager::awake() {
    if (engine::Engine* e = engine()) {
        InputManager* held = instance(*e).get();
        if (!held || held->gameObject().destroying()) instance(*e) = this;
    }
    findCameras(true);
}

void InputManager::findCameras(bool warn) {
    engine::Engine* e = engine();
    if (!e) return;
    constexpr const char* kPerspective =
        "Camera Input won't work on perspective camera, please set to orthographic";
    viewCamera = cameraOf(*e, "Main Camera");
    if (warn && viewCamera && !viewCamera->orthographic) engine::Log::warning(kPerspective);
    engine::Camera* hud = cameraOf(*e, "Main Camera 1");
    hudCamera = hud ? hud : viewCamera.get();
    if (warn && hudCamera && !hudCamera->orthographic) engine::Log::warning(kPerspective);
}

void InputManager::update() {
    engine::Engine* e = engine();
    if (!e) return;
    const engine::Input& input = e->input();
    if (input.touchCount() == 0) return;
    // A camera made after the router woke is picked up here.
    if (!viewCamera) findCameras(false);
    engine::Camera* view = viewCamera.get();
    if (!view) return;  // nothing can be touched through the router without a main camera
    UserActivity.invoke();
    const Touch& first = input.touch(0);
    const Vec3 screen(first.position.x, first.position.y, 0);
    mouseViewPortPos = view->screenToViewportPoint(screen);
    mouseGameCameraWorldPosition = view->screenToWorldPoint(screen);
    engine::Camera* hud = hudCamera ? hudCamera.get() : view;
    mouseHUDCameraWorldPosition = hud->screenToWorldPoint(screen);
    if (input.touchCount() > 1) {
        twoFingerStep();
        return;
    }
    switch (first.phase) {
        case TouchPhase::Began:
            began();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            moved();
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            ended();
            break;
    }
}

void InputManager::twoFingerStep() {
    const engine::Input& input = engine()->input();
    const auto& touches = input.touches();
    const bool landed = std::any_of(touches.begin(), touches.end(),
                                    [](const Touch& t) { return t.phase == TouchPhase::Began; });
    if (touches.size() != 2) return;  // three fingers and more are not a gesture
    wasPinch = true;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    TwoFingerTouchEvent.invoke(Vec3(a.position.x, a.position.y, 0),
                               Vec3(b.position.x, b.position.y, 0), landed);
}

void InputManager::began() {
    // A single finger that lands now starts a new touch: a pinch whose fingers all lifted in the
    // same frame left its mark behind, and it must not swallow this touch.
    wasPinch = false;
    // Objects of a touch whose end was swallowed by a pinch heard no exit; they are not part of
    // this touch.
    touchable.clear();
    mouseViewPortLastPosition = mouseViewPortPos;
    dragDistance = 0;
    wasDrag = false;
    Touched.invoke();
    result.clear();
    engine::Engine& e = *engine();  // update() runs a touch only inside an engine
    int n = engine::Physics2D::overlapPointNonAlloc(e, mouseHUDCameraWorldPosition.xy(), result,
                                                    maxColliders, hudLayer);
    if (n <= 0) {
        result.clear();
        n = engine::Physics2D::overlapPointNonAlloc(e, mouseGameCameraWorldPosition.xy(), result,
                                                    maxColliders,
                                                    engine::Physics2D::kDefaultLayers);
    }
    if (n <= 0) {
        result.clear();
        TouchEnterEvent.invoke(mouseGameCameraWorldPosition);
        startedEmpty = true;
        return;
    }
    result.resize(std::min(static_cast<size_t>(n), result.size()));
    std::vector<engine::Collider2D*> hits = std::move(result);
    result.clear();
    deliverHits(hits);
}

void InputManager::deliverHits(const std::vector<engine::Collider2D*>& hits) {
    startedEmpty = false;
    // Entering may deactivate or disable colliders; hold them weakly while delivering.
    std::vector<engine::Ref<engine::Collider2D>> colliders(hits.begin(), hits.end());
    for (auto& ref : colliders) {
        engine::Collider2D* collider = ref.get();
        if (!collider) continue;
        engine::GameObject& owner = collider->gameObject();
        std::vector<TouchObject*> found;
        collectTouchObjects(owner, found);
        if (found.empty() || &found.front()->gameObject() != &owner) continue;
        std::vector<engine::Ref<TouchObject>> objects(found.begin(), found.end());
        bool swallowed = false;
        for (auto& o : objects) {
            TouchObject* t = o.get();
            if (!t || !t->gameObject().getComponent<engine::Collider2D>()) continue;
            // Two colliders of one object enter it once.
            if (std::find(touchable.begin(), touchable.end(), t) != touchable.end()) continue;
            touchable.push_back(o);
            swallowed = t->HandleTouchEnter(mouseGameCameraWorldPosition) || swallowed;
        }
        if (swallowed) break;
    }
}

void InputManager::moved() {
    if (wasPinch) return;
    if (dragDistance < triggerDragDistance && !(mouseViewPortPos == mouseViewPortLastPosition)) {
        dragDistance += (mouseViewPortPos.xy() - mouseViewPortLastPosition.xy()).length();
        mouseViewPortLastPosition = mouseViewPortPos;
        if (dragDistance >= triggerDragDistance) wasDrag = true;
    }
    if (!wasDrag) return;
    Dragged.invoke();
    if (!touchable.empty()) {
        const auto objects = touchable;  // a step may end the touch of any of them
        for (auto& o : objects)
            if (TouchObject* t = o.get()) t->HandleTouchDrag(mouseViewPortPos);
        return;
    }
    if (startedEmpty) TouchDragEvent.invoke(mouseViewPortPos);
}

void InputManager::ended() {
    if (wasPinch) {
        wasPinch = false;
        return;
    }
    Released.invoke();
    const bool drag = wasDrag;
    // The touch is over whatever its objects do: a drag never leaks into the next touch.
    wasDrag = false;
    if (!touchable.empty()) {
        const auto objects = std::move(touchable);
        touchable.clear();
        for (auto& o : objects) {
            TouchObject* t = o.get();
            if (!t) continue;
            if (drag)
                t->HandleTouchDragExit(mouseGameCameraWorldPosition);
            else
                t->HandleTouchExit(mouseGameCameraWorldPosition);
        }
        return;
    }
    if (startedEmpty) TouchExitEvent.invoke(mouseGameCameraWorldPosition);
}

void InputManager::ExitTouch(TouchObject* touchobject) {
    auto it = std::find(touchable.begin(), touchable.end(), touchobject);
    if (!touchobject || it == touchable.end()) return;
    touchable.erase(it);
    touchobject->HandleTouchExit(mouseGameCameraWorldPosition);
}

}  // namespace Brightfold
