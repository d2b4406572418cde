/*
 * Turns a tap into a zoom request and one finger's drag into a world-space offset. update()
 * refreshes the touch state that zoomIn() checks later, and measures drags only while the
 * controller is zoomed in and allows them. The focus settings can be swapped at run time and put
 * back from the copies taken in start().
 */
#include "app/camera/CameraZoomObject.h"

#include "app/camera/CameraZoom.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Vec3;

void CameraZoomObject::start() {
    if (engine::Engine* e = engine()) _camera = engine::Camera::main(*e);
    initialOffset = offset;
    initialFollowSceneObject = followSceneObject;
}

void CameraZoomObject::update() {
    engine::Engine* e = engine();
    if (!e) return;
    const engine::Input& input = e->input();
    singleTouch = input.touchCount() != 2;
    CameraZoom* zoom = CameraZoom::GetInstance(*e);
    if (!zoom || !zoom->zoomedIn || zoom->disallowFingerDrag) return;
    engine::Camera* cam = _camera ? _camera.get() : engine::Camera::main(*e);
    if (input.touchCount() == 1 && cam) {
        const engine::Vec2 p = input.touch(0).position;
        // Taken through the moving camera: the settled target works out to the camera's place at
        // finger-down minus the finger's travel, so the picture follows the finger.
        const Vec3 world = cam->screenToWorldPoint(Vec3(p.x, p.y, 0));
        // A zero vector stands for "no finger down yet", so the first frame of a touch stores its
        // start and gives a zero offset. With the camera still, a start at x 2 and a finger now at
        // x 3 give an offset of 1.
        if (_fingerOffsetInitial == Vec3::zero()) _fingerOffsetInitial = world;
        _fingerOffset = world - _fingerOffsetInitial;
    } else {
        // Clearing both makes the next single touch measure from its own start.
        _fingerOffset = Vec3::zero();
        _fingerOffsetInitial = Vec3::zero();
    }
}

void CameraZoomObject::zoomIn() {
    if (!singleTouch) return;
    // A pending block uses up one tap. A tap refused above for two fingers leaves it pending.
    if (block) {
        block = false;
        return;
    }
    engine::Engine* e = engine();
    if (CameraZoom* zoom = e ? CameraZoom::GetInstance(*e) : nullptr) zoom->zoom(this, true);
}

void CameraZoomObject::setNewFollowSceneObject(const std::string& name) {
    engine::Engine* e = engine();
    followSceneObject = name.empty() || !e ? nullptr : e->find(name);
}

void CameraZoomObject::makeSettingsAs(const std::string& objectName) {
    engine::Engine* e = engine();
    engine::GameObject* other = e ? e->find(objectName) : nullptr;
    CameraZoomObject* source = other ? other->getComponent<CameraZoomObject>() : nullptr;
    // An unknown source leaves the settings as they were; zoomValue is not copied in either case.
    if (!source) return;
    offset = source->offset;
    followSceneObject = source->followSceneObject;
}

void CameraZoomObject::resetSettings() {
    offset = initialOffset;
    followSceneObject = initialFollowSceneObject;
}

}  // namespace Brightfold
