#pragma once
// A service component created on first use and kept for the whole run.
//
//   class BF_Connectivity : public BrightSingletonLazy<BF_Connectivity> {
//   public:
//       static const char* TypeName() { return "BF_Connectivity"; }
//       void AwakeSingleton() override { ... }
//   };
//   BF_Connectivity::I(engine)->...;
//
// Each engine has its own instance. The first I(engine) instantiates the template
// "Singletons/<TypeName()>" (content/Singletons/<TypeName()>.json) when there is one, else a new
// object named TypeName() with the component. TypeName() is the namespace-qualified name with
// dots ("Brightfold.CommonUtils"); a type outside any namespace uses its bare name.
//
// The instance slot is an engine room and the quitting flag lives on the instance, so two engines
// in one process share neither.
#include <string>

#include "app/services/SingletonType.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace Brightfold {

template <class T>
class BrightSingletonLazy : public engine::Component {
public:
    static constexpr const char* singletonPath = "Singletons/";

    SingletonType singletonType = SingletonType::GameSingleton;
    bool applicationQuitting = false;

    // The engine's instance, created when there is none; null (logged) once the app is quitting.
    static T* I(engine::Engine& engine) {
        T* inst = slot(engine).get();
        if (inst && inst->applicationQuitting) return refuseDuringQuit();
        if (inst) return inst;
        // The instance may already be gone in the teardown after a quit: create nothing then.
        if (engine.quitRequested()) return refuseDuringQuit();
        return create(engine);
    }

    static bool IsAvailable(engine::Engine& engine) {
        T* inst = slot(engine).get();
        return inst && !inst->applicationQuitting;
    }

    virtual void AwakeSingleton() {}

    // Outside an engine there is no instance to become.
    void awake() override {
        engine::Engine* e = engine();
        if (!e) return;
        engine::Ref<T>& held = slot(*e);
        T* self = static_cast<T*>(this);
        if (held.get() == self) return;
        if (held) {
            if (singletonType == SingletonType::SceneSingleton)
                engine::Log::error("This shouldn't be possible!");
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

    void onApplicationQuit() override { applicationQuitting = true; }

private:
    static engine::Ref<T>& slot(engine::Engine& engine) {
        return engine.room<engine::InstanceSlot<T>>().instance;
    }

    static T* refuseDuringQuit() {
        engine::Log::error(std::string(T::TypeName()) + " was accessed during application quit");
        return nullptr;
    }

    static T* create(engine::Engine& e) {
        const std::string path = std::string(singletonPath) + T::TypeName();
        T* made = nullptr;
        if (e.resources().locate(path)) {
            // The instance's wake-up runs inside instantiate and fills the slot.
            if (engine::GameObject* obj = e.instantiate(path)) {
                made = obj->getComponent<T>();
                if (!made) {
                    engine::Log::error("template \"" + path + "\" has no " + T::TypeName() +
                                       " component; adding one");
                    made = &obj->addComponent<T>();
                }
            }
        }
        if (!made) {
            engine::GameObject& obj = e.createObject(std::string(T::TypeName()));
            made = &obj.addComponent<T>();
        }
        engine::Ref<T>& held = slot(e);
        if (!held) held = engine::Ref<T>(made);  // the template object was inactive
        return held.get();
    }
};

}  // namespace Brightfold
