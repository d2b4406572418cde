#pragma once
// A zoomable object's settings for the zoom controller. A tap (the end of a press on its
// collider) asks the controller to zoom to it; while zoomed in, one finger's travel becomes the
// pan offset the controller subtracts from its target.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Brightfold {

class CameraZoomObject : public engine::Component {
public:
    engine::Vec2 offset;  // scene: added to the focus position
    bool followObject = true;
    float zoomValue = 0;  // scene: zoomed-in size; 0 for the controller's default
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 _fingerOffset;
    engine::Vec3 _fingerOffsetInitial;
    engine::Ref<engine::GameObject> followSceneObject;  // scene: what to head for instead
    engine::Vec2 initialOffset;
    engine::Ref<engine::GameObject> initialFollowSceneObject;
    bool singleTouch = true;
    bool block = false;

    void start() override;
    void update() override;
    void onMouseUp() override { MouseUp(); }

    // A tap: zoom in to this object unless two fingers are down or a block is pending.
    void zoomIn();
    void MouseUp() { zoomIn(); }
    void BlockOnce() { block = true; }

    engine::Vec2 getOffset() const { return offset; }
    bool getFollowObject() const { return followObject; }
    engine::GameObject* getFollowSceneObject() const { return followSceneObject.get(); }
    float ZoomValue() const { return zoomValue; }
    engine::Vec3 getFingerOffset() const { return _fingerOffset; }
    void setNewFollowSceneObject(const std::string& name);
    void makeSettingsAs(const std::string& objectName);
    void resetSettings();
};

}  // namespace Brightfold
