/*
 * Moves and resizes the camera between its starting view and a chosen object. The zoom methods
 * only set the goal (final position, final size, zoomedIn) and post notifications; update closes
 * in on that goal frame by frame. Borders, default size and the current controller live in Shared,
 * one set per engine. The start method must have found a close button before any zoom on an object
 * is accepted.
 */
#include "app/camera/CameraZoom.h"

#include <algorithm>

#include "app/audio/GameSettings.h"
#include "app/camera/ButtonBase.h"
#include "app/camera/CameraZoomObject.h"
#include "app/core/SimpleSprite.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Vec3;

namespace {

float smoothStep01(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace

CameraZoom* CameraZoom::GetInstance(engine::Engine& engine) {
    engine::Ref<CameraZoom>& held = engine.room<Shared>().instance;
    // A held controller whose object is being destroyed is passed over, and the lookup by name
    // starts again. The result is null when there is no such camera or it has no controller.
    if (CameraZoom* z = held.get(); z && !z->gameObject().destroying()) return z;
    engine::GameObject* cam = engine.find("Main Camera");
    held = cam ? cam->getComponent<CameraZoom>() : nullptr;
    return held.get();
}

void CameraZoom::setCameraZoomInValue(engine::Engine& engine, float size) {
    engine.room<Shared>().FINAL_ORTHOGRAPHIC_SIZE = size;
}

void CameraZoom::awake() {
    if (engine::Engine* e = engine()) e->room<Shared>().instance = this;
    if (!_camera) _camera = gameObject().getComponent<engine::Camera>();
}

void CameraZoom::start() {
    if (engine::Engine* e = engine()) {
        const float wide = CommonUtils::getCurrentWideScreenScale(*e);
        Shared& s = e->room<Shared>();
        // The limits depend on the screen: halfway to wide, x may reach 2.975 either side of the
        // centre.
        s.CAMERA_BORDER_X = engine::lerp(3.4f, 2.55f, wide);
        s.CAMERA_BORDER_Y = engine::lerp(1.95f, 2.f, wide);
    }
    engine::GameObject* button = closeButton.get();
    closeButtonBase = button ? button->getComponent<ButtonBase>() : nullptr;
    if (engine::Camera* cam = _camera.get()) {
        // CameraSettings fits the camera in awake, so reading it in start gives the fitted view,
        // which is what zooming out returns to.
        initialOrthographicSize = finalOrthographicSize = cam->orthographicSize;
        _initialPosition = _finalPosition = cam->transform().position();
    }
    // Without a close button a zoom could never be undone: the controller stays out of the way.
    if (!closeButtonBase) setEnabled(false);
}

void CameraZoom::update() {
    engine::Camera* cam = _camera.get();
    engine::Engine* e = engine();
    if (!cam || !e || !GameSettings::settingCameraZoomIsOn(*e)) return;
    const float s = smoothStep01(e->deltaTime() * ZOOM_SPEED);
    // False while the size is still more than 0.001 above its goal, as during a zoom in. It is set
    // before the target is chosen because checkCameraBounds reads it.
    zoomNotInAction = cam->orthographicSize - finalOrthographicSize <= 0.001f;
    const Vec3 target = zoomedIn && followObject ? checkCameraBounds() : _finalPosition;
    engine::Transform& t = cam->transform();
    t.setPosition(engine::lerp(t.position(), target, s));
    cam->orthographicSize = engine::lerp(cam->orthographicSize, finalOrthographicSize, s);
}

Vec3 CameraZoom::checkCameraBounds() const {
    engine::Camera* cam = _camera.get();
    const Vec3 here = cam ? cam->transform().position() : Vec3{};
    engine::Vec2 base = here.xy();
    // While zooming in, the base is the focused object plus its offset; once settled, it is the
    // camera's own position, so the finger offset drags the view from where it is. Either way the
    // result is clamped to the borders: with a limit of 3.4, an x of 4 becomes 3.4.
    if (!zoomNotInAction)
        if (engine::GameObject* focus = cameraFocusObject.get())
            base = focus->transform().position().xy() + offset;
    if (CameraZoomObject* z = _cameraZoomObj.get()) base = base - z->getFingerOffset().xy();
    engine::Engine* e = engine();
    const Shared* s = e ? &e->room<Shared>() : nullptr;
    const float bx = s ? s->CAMERA_BORDER_X : 0, by = s ? s->CAMERA_BORDER_Y : 0;
    return {std::clamp(base.x, -bx, bx), std::clamp(base.y, -by, by), here.z};
}

void CameraZoom::zoom(CameraZoomObject* zoomObject, bool zoomIn) {
    engine::Engine* e = engine();
    if (!zoomObject || !e || !GameSettings::settingCameraZoomIsOn(*e) || !closeButtonBase) return;
    _cameraZoomObj = zoomObject;
    offset = zoomObject->getOffset();
    engine::GameObject* chosen = &zoomObject->gameObject();
    // Going from one object straight to another leaves zoomedIn true, so zoom(bool) returns early
    // and posts nothing; the pair of notifications is therefore sent here.
    if (zoomedIn && selectedObject.get() != chosen) {
        postFrom(selectedObject.get(), CAMERA_ZOOM_OUT);
        postFrom(chosen, CAMERA_ZOOM_IN);
    }
    // Has to be set before zoom(zoomIn) below, which does nothing without a selected object.
    selectedObject = chosen;
    engine::GameObject* follow = zoomObject->getFollowSceneObject();
    cameraFocusObject = follow ? follow : chosen;
    _finalPosition = checkCameraBounds();
    followObject = zoomObject->getFollowObject();
    finalOrthographicSize = zoomObject->ZoomValue() != 0
                                ? zoomObject->ZoomValue()
                                : e->room<Shared>().FINAL_ORTHOGRAPHIC_SIZE;
    zoom(zoomIn);
    e->notifications().post(nullptr, CAMERA_ZOOM_STATUS_CHANGED);
}

void CameraZoom::zoom(bool zoomIn) {
    if (!selectedObject || zoomedIn == zoomIn) return;
    zoomedIn = zoomIn;
    ButtonBase* button = closeButtonBase.get();
    if (zoomIn) {
        if (button) {
            button->Show();
            // Connected directly to the list, as Show has already run. The connection is kept so
            // that zooming out can remove it, which hides the button if no other handler is left.
            zoomOut_ = button->buttonPressed.connect([this] { ZoomOut(); });
        }
    } else {
        if (button) button->removeButtonPressed(zoomOut_);
        zoomOut_.disconnect();
        _finalPosition = _initialPosition;
        finalOrthographicSize = initialOrthographicSize;
    }
    postFrom(selectedObject.get(), zoomIn ? CAMERA_ZOOM_IN : CAMERA_ZOOM_OUT);
}

void CameraZoom::ZoomOut() {
    // Does nothing when already zoomed out, yet the status notification below is posted all the
    // same.
    zoom(false);
    if (engine::Engine* e = engine()) e->notifications().post(nullptr, CAMERA_ZOOM_STATUS_CHANGED);
}

void CameraZoom::zoomOutIfCameraOwner(const engine::GameObject* object) {
    if (isCameraOwner(object)) ZoomOut();
}

bool CameraZoom::isCameraOwner(const engine::GameObject* object) const {
    // The null check keeps a null object from matching an empty selection. The selection outlasts
    // a zoom out, which lets a pinch return to the same object.
    return object && selectedObject.get() == object;
}

void CameraZoom::postFrom(const engine::GameObject* object, const char* name) {
    engine::Engine* e = engine();
    if (!e) return;
    // An object without an animated object posts without a sender.
    SimpleSprite* sprite = object ? object->getComponent<SimpleSprite>() : nullptr;
    e->notifications().post(sprite, name);
}

}  // namespace Brightfold
