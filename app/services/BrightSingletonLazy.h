#pragma once
// A service component created on first use and kept for the whole run.
//
//   class BF_Connectivity : public BrightSingletonLazy<BF_Connectivity> {
//   public:
//       static const char* TypeName() { return "BF_Connectivity"; }
//       void AwakeSingleton() override { ... }
//   };
//   BF_Connectivity::I()->...;
//
// The first I() instantiates the template "Singletons/<TypeName()>" (content/Singletons/
// <TypeName()>.json) when there is one, else a new object named TypeName() with the component.
// TypeName() is the namespace-qualified name with dots ("Brightfold.CommonUtils"); a type outside
// any namespace uses its bare name.
//
// The instance slot is a weak reference, so a destroyed engine leaves no stale instance behind;
// the quitting flag lives on the instance for the same reason.
#include <string>

#include "app/services/SingletonType.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

    // The instance, created when there is none; null (logged) once the app is quitting.
    static T* I() {
        T* inst = slot().get();
        if (inst && inst->applicationQuitting) return refuseDuringQuit();
        if (inst) return inst;
        engine::Engine* e = engine::Engine::current();
        if (!e) {
            engine::Log::error(std::string(T::TypeName()) + " was accessed with no engine running");
            return nullptr;
        }
        // The instance may already be gone in the teardown after a quit: create nothing then.
        if (e->quitRequested()) return refuseDuringQuit();
        return create(*e);
    }

    static bool IsAvailable() {
        T* inst = slot().get();
        return inst && !inst->applicationQuitting;
    }

    virtual void AwakeSingleton() {}

    void awake() override {
        T* self = static_cast<T*>(this);
        if (slot().get() == self) return;
        if (slot()) {
            if (singletonType == SingletonType::SceneSingleton)
                engine::Log::error("This shouldn't be possible!");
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

    void onApplicationQuit() override { applicationQuitting = true; }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> instance;
        return instance;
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
        if (!slot()) slot() = engine::Ref<T>(made);  // the template object was inactive
        return slot().get();
    }
};

}  // namespace Brightfold
