/*
 * Turns the router's two-finger events into calls on the zoom controller. The finger distance at
 * landing is the reference for the events that follow, until a finger lands again.
 */
#include "app/camera/CameraPinchGesture.h"

#include "app/camera/CameraZoom.h"
#include "app/camera/CameraZoomObject.h"
#include "app/core/InputManager.h"

namespace Brightfold {

using engine::Vec3;

void CameraPinchGesture::start() {
    engine::Engine* e = engine();
    InputManager* router = e ? InputManager::I(*e) : nullptr;
    if (!router) return;
    own(router->TwoFingerTouchEvent.connect(
        [this](Vec3 a, Vec3 b, bool landed) { twoFingerTouch(a, b, landed); }));
}

void CameraPinchGesture::twoFingerTouch(Vec3 first, Vec3 second, bool landed) {
    const float distance = (first.xy() - second.xy()).length();
    if (landed) {
        fingerOneStart = first.xy();
        fingerTwoStart = second.xy();
        startDelta = distance;
    }
    engine::Engine* e = engine();
    CameraZoom* zoom = e ? CameraZoom::GetInstance(*e) : nullptr;
    if (!zoom) return;
    // Measured from the landing, so a slow pinch adds up: 200 pixels at first and 240 now gives
    // 40, past the limit of 35. Once zoomedIn flips, the same pinch no longer matches its branch.
    const float d = distance - startDelta;
    if (d < -PINCH_DISTANCE && zoom->zoomedIn) {
        zoom->ZoomOut();
    } else if (d > PINCH_DISTANCE && !zoom->zoomedIn && zoom->selectedObject) {
        if (auto* target = zoom->selectedObject->getComponent<CameraZoomObject>())
            zoom->zoom(target, true);
    }
}

}  // namespace Brightfold
