#pragma once
// A scene object that the touch router (InputManager) hands touches to: enter when a touch
// begins on its collider (or, with touchWithoutCollider, on no collider at all), drag steps while
// the finger travels, and exit when the touch ends. Derived classes override the four hooks and
// read InputState().
#include <vector>

#include "app/core/EventList.h"
#include "app/core/InputData.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Brightfold {

class InputManager;

class TouchObject : public engine::Component {
public:
    EventList<> OnTouch;  // invoked when a touch enters the object
    InputData data;
    bool noCollider = false;
    bool dragable = false;
    bool touchEnabled = true;
    bool touchWithoutCollider = false;
    engine::Vec2 touchAdditionalOffset;
    bool swallowTouch = false;
    engine::Vec3 positionOffset;
    engine::Vec3 touchViewPortStartPosition;
    engine::Vec3 touchViewPortLastPosition;
    bool Init = false;
    engine::Ref<InputManager> inputManager;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    // The router's steps. Enter returns whether the touch is swallowed (also while disabled).
    bool HandleTouchEnter(engine::Vec3 position);
    void HandleTouchDrag(engine::Vec3 viewportPosition);
    void HandleTouchExit(engine::Vec3 position);
    void HandleTouchDragExit(engine::Vec3 position);
    void ForceTouchExit();

protected:
    virtual void TouchExit() {}
    virtual void TouchEnter() {}
    virtual void TouchDrag() {}
    virtual void TouchDragExit() {}
    InputData InputState() const { return data; }

private:
    engine::Camera* routerCamera() const;
    engine::Vec3 atOwnDepth(engine::Vec3 p) const;
    void subscribeWithoutCollider();
    void unsubscribeWithoutCollider();

    std::vector<engine::Connection> routerEvents_;  // enter, exit and drag while without collider
};

}  // namespace Brightfold
