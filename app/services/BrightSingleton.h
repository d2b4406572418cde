#pragma once
// A service component that one scene object provides; I() never creates one.
//
//   class BF_Gate : public BrightSingleton<BF_Gate> { ... };
//
// singletonType comes from the scene (default SceneSingleton); a GameSingleton is kept across
// scene loads. A second instance destroys its own object.
#include "app/services/SingletonType.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brightfold {

template <class T>
class BrightSingleton : public engine::Component {
public:
    SingletonType singletonType = SingletonType::SceneSingleton;

    // The instance a scene provided, or null.
    static T* I() { return slot().get(); }

    virtual void AwakeSingleton() {}

    void awake() override {
        T* self = static_cast<T*>(this);
        if (slot().get() == self) return;
        if (slot()) {
            if (engine::Engine* e = engine()) e->destroy(gameObject());
            return;
        }
        slot() = engine::Ref<T>(self);
        if (singletonType == SingletonType::GameSingleton)
            if (engine::Engine* e = engine()) e->dontDestroyOnLoad(gameObject());
        AwakeSingleton();
    }

    void onDestroy() override {
        if (slot().get() == static_cast<T*>(this)) slot().reset();
    }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Brightfold
