#pragma once
// A behaviour attached to a GameObject. The engine calls its moments (see DESIGN.md for order):
// awake and onEnable when its object first becomes active, start before its first update, update
// and lateUpdate every frame while enabled, onDisable and onDestroy on the way out.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    // The engine of this component's object; null for a standalone object.
    Engine* engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // The same answer without walking the parents: onEnable ran and onDisable has not.
    bool isLive() const { return enableCalled_ && !destroying_; }

    // Timed routines and repeating timers owned by this component. They stop for good when the
    // object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    TimerHandle invokeRepeating(std::function<void()> fn, float first, float interval);
    TimerHandle invoke(std::function<void()> fn, float delay);
    void cancelInvoke(TimerHandle handle);
    void cancelInvoke();
    bool isInvoking() const;

    // Keeps a subscription until this component is destroyed (the engine ends it right after
    // onDestroy). Both are O(k) in the connections it keeps.
    void own(Connection connection);
    void endConnectionsTo(const void* source);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    // A press that began on one of this object's 2D colliders.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroying_ = false;
    std::vector<Connection> connections_;
};

}  // namespace engine
