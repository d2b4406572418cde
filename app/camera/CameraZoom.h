#pragma once
// The zoom controller of a game scene, on the "Main Camera" object. A tap on a zoom object (with
// the grown-up's setting "camera_zoom_enabled" on) eases the orthographic camera towards that
// object and a closer size; the close button or a pinch eases it back. While zoomed in and
// settled, one finger pans the view within the pan bounds.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Brightfold {

class ButtonBase;
class CameraZoomObject;

class CameraZoom : public engine::Component {
public:
    static constexpr float ZOOM_SPEED = 10;
    static constexpr const char* CAMERA_ZOOM_STATUS_CHANGED = "cameraZoomStatusChanged";
    static constexpr const char* CAMERA_ZOOM_OUT = "cameraZoomOut";
    static constexpr const char* CAMERA_ZOOM_IN = "cameraZoomIn";
    static constexpr const char* CAMERA_ZOOM_ENBLED = "camera_zoom_enabled";

    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::GameObject> cameraFocusObject;
    engine::Vec2 offset;
    bool zoomedIn = false;
    engine::Vec3 _finalPosition;
    engine::Vec3 _initialPosition;
    float initialOrthographicSize = 0;
    float finalOrthographicSize = 0;
    engine::Ref<engine::Camera> _camera;          // scene; the own object's camera when unset
    engine::Ref<engine::GameObject> closeButton;  // scene
    engine::Ref<ButtonBase> closeButtonBase;
    bool followObject = false;
    bool zoomNotInAction = false;
    engine::Ref<CameraZoomObject> _cameraZoomObj;
    bool disallowFingerDrag = false;  // set while an animated object is dragged

    // The class-wide values, one set per engine (engine.room<CameraZoom::Shared>()).
    struct Shared {
        float FINAL_ORTHOGRAPHIC_SIZE = 2;  // zoomed-in size unless the object says
        float CAMERA_BORDER_X = 0;          // pan bounds, set when a controller starts
        float CAMERA_BORDER_Y = 0;
        engine::Ref<CameraZoom> instance;
    };

    // The engine's controller: the one held, else the one on "Main Camera"; null when none.
    static CameraZoom* GetInstance(engine::Engine& engine);
    static CameraZoom* Instance(engine::Engine& engine) { return GetInstance(engine); }
    static void setCameraZoomInValue(engine::Engine& engine, float size);

    void awake() override;
    void start() override;
    void update() override;

    // Zooms to the object (when the setting is on and the scene has a close button).
    void zoom(CameraZoomObject* zoomObject, bool zoomIn);
    // The state change alone.
    void zoom(bool zoomIn);
    void ZoomOut();
    void zoomOutIfCameraOwner(const engine::GameObject* object);
    bool isCameraOwner(const engine::GameObject* object) const;
    void setFollowObject(bool follow) { followObject = follow; }
    void setSelectedObject(engine::GameObject* object) { selectedObject = object; }
    void setCameraFocusObject(engine::GameObject* object) { cameraFocusObject = object; }
    // Where the camera should be now, within the pan bounds.
    engine::Vec3 checkCameraBounds() const;

private:
    void postFrom(const engine::GameObject* object, const char* name);

    engine::Connection zoomOut_;  // ZoomOut on the close button while zoomed in
};

}  // namespace Brightfold
