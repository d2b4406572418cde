#pragma once
// The scene's touch router. Every frame with a finger down it reads the first touch, hit-tests it
// against 2D colliders (the HUD layer through the HUD camera first, then the default layers
// through the main camera), tells a drag from a tap by the viewport distance travelled, and hands
// enter, drag and exit steps to the touch objects the touch began on. Touches that begin on no
// collider go to the *Event lists; two-finger touches to TwoFingerTouchEvent.
#include <vector>

#include "app/core/EventList.h"
#include "app/core/TouchObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Engine;
class Collider2D;
struct Touch;
}  // namespace engine

namespace Brightfold {

class InputManager : public TouchObject {
public:
    static constexpr int maxColliders = 10;
    static constexpr float triggerDragDistance = 0.05f;  // viewport units

    InputManager();

    // The router of the engine's scene, made on first use as the object "InputManager".
    static InputManager* I(engine::Engine& engine);
    engine::Camera* Camera() const { return viewCamera.get(); }

    engine::Ref<engine::Camera> viewCamera;
    engine::Ref<engine::Camera> hudCamera;
    unsigned hudLayer;

    EventList<> UserActivity, Touched, Dragged, Released;
    EventList<engine::Vec3> TouchEnterEvent;  // world point; handlers' results are not used
    EventList<engine::Vec3> TouchDragEvent;   // viewport point
    EventList<engine::Vec3> TouchExitEvent;   // world point
    // Screen points of the first and second touch, and whether a finger landed this frame.
    EventList<engine::Vec3, engine::Vec3, bool> TwoFingerTouchEvent;

    engine::Vec3 mouseGameCameraWorldPosition;
    engine::Vec3 mouseHUDCameraWorldPosition;
    engine::Vec3 mouseViewPortPos;
    engine::Vec3 mouseViewPortLastPosition;
    float dragDistance = 0;
    bool wasDrag = false;
    bool wasPinch = false;
    bool startedEmpty = false;
    std::vector<engine::Ref<TouchObject>> touchable;

    void awake() override;
    void update() override;

    // Ends the current touch for one object at once (it hears an exit).
    void ExitTouch(TouchObject* touchobject);

private:
    void findCameras(bool warn);
    void twoFingerStep();
    void began();
    void moved();
    void ended();
    void deliverHits(const std::vector<engine::Collider2D*>& hits);

    std::vector<engine::Collider2D*> result;  // this frame's hit test only
};

}  // namespace Brightfold
