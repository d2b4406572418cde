#pragma once
// A service component that one scene object provides; I(engine) never creates one.
//
//   class BF_Gate : public BrightSingleton<BF_Gate> { ... };
//
// singletonType comes from the scene (default SceneSingleton); a GameSingleton is kept across
// scene loads. A second instance in the same engine destroys its own object.
#include "app/services/SingletonType.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace Brightfold {

template <class T>
class BrightSingleton : public engine::Component {
public:
    SingletonType singletonType = SingletonType::SceneSingleton;

    // The instance a scene of this engine provided, or null.
    static T* I(engine::Engine& engine) { return slot(engine).get(); }

    virtual void AwakeSingleton() {}

    // Outside an engine there is no instance to become.
    void awake() override {
        engine::Engine* e = engine();
        if (!e) return;
        engine::Ref<T>& held = slot(*e);
        T* self = static_cast<T*>(this);
        if (held.get() == self) return;
        if (held) {
            e->destroy(gameObject());
            return;
        }
        held = engine::Ref<T>(self);
        if (singletonType == SingletonType::GameSingleton) e->dontDestroyOnLoad(gameObject());
        AwakeSingleton();
    }

    void onDestroy() override {
        engine::Engine* e = engine();
        if (e && slot(*e).get() == static_cast<T*>(this)) slot(*e).reset();
    }

private:
    static engine::Ref<T>& slot(engine::Engine& engine) {
        return engine.room<engine::InstanceSlot<T>>().instance;
    }
};

}  // namespace Brightfold
