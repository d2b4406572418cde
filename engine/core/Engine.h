#pragma once
// The engine: owns the scene and the persistent objects, the clocks, and every service room, and
// runs one frame per tick() in the order DESIGN.md fixes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StringHash.h"
#include "engine/core/Trace.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"

namespace engine {

class ComponentRegistry;
class Resources;
class SettingsStore;
class TweenManager;

// The places in a frame where rooms outside the core plug their work in.
enum class Phase { Input, FixedStep, Press, Draw, EndOfFrame, Count };

class Engine {
public:
    struct Options {
        std::filesystem::path contentDir;  // empty: the build's content folder
        uint64_t seed = 1;
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of dt real seconds.
    void tick(float dt);

    // Time. Scaled seconds follow the time scale; real time follows the wall clock in the player
    // and the ticks in headless runs.
    float time() const { return static_cast<float>(time_); }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    uint64_t frameCount() const { return frame_; }
    void setRealTimeSource(std::function<double()> source) { realTimeSource_ = std::move(source); }

    // Objects.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object);  // at the end of the frame
    void destroy(Component& component);
    void destroyImmediate(GameObject& object);
    void dontDestroyOnLoad(GameObject& object);
    // An active object by name, or by "A/B/C" path from the top; the first in scene order when
    // several match. Cheap: names are indexed, so a name costs one lookup and a walk up the
    // parents of each object of that name; a path looks up its top name that way and then walks
    // the children's names below it.
    GameObject* find(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Calls fn for every object, depth first in scene order; inactive ones too when asked.
    void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

    // Scenes (content/scenes/<name>.json) and templates (content/<path>.json).
    bool loadSceneNow(std::string_view name);
    void loadScene(std::string_view name);  // at the end of this frame
    const std::string& sceneName() const { return sceneName_; }
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // Called at every scene load once the old scene is gone and before the new one's objects are
    // in place, so a host can change the device (the screen's shape) the new scene wakes on.
    void addSceneLoadHook(std::function<void(std::string_view scene)> hook);

    // Application moments, sent to every component.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    // Once: every awoken component's onApplicationQuit, then the stored settings and the queued
    // analytics are written, then the trace's "quit". Frames may still run; the host ends them.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    void addPhaseHook(Phase phase, std::function<void()> hook);

    // One object per engine for each room that needs state (physics world, audio, analytics,
    // the app's class-wide values...): made on first use, with the engine as its argument when it
    // takes one, and kept until the engine goes.
    template <class T>
    T& room() {
        const std::type_index key(typeid(T));
        auto it = rooms_.find(key);
        if (it == rooms_.end()) it = rooms_.emplace(key, makeRoom<T>()).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* findRoom() const {
        auto it = rooms_.find(std::type_index(typeid(T)));
        return it == rooms_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    NotificationCenter& notifications() { return notifications_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    SettingsStore& settings() { return *settings_; }
    void setSettings(std::unique_ptr<SettingsStore> store);
    Resources& resources() { return *resources_; }
    DeviceProfile& device() { return device_; }
    Input& input() { return input_; }
    ComponentRegistry& registry() { return *registry_; }

private:
    friend class GameObject;
    friend class SceneLoader;
    template <class T>
    std::shared_ptr<void> makeRoom() {
        if constexpr (std::is_constructible_v<T, Engine&>)
            return std::make_shared<T>(*this);
        else
            return std::make_shared<T>();
    }
    void runPhase(Phase phase);
    void startPending();
    void updateAll(bool late);
    void finishDestroys();
    void destroyNow(GameObject& object);
    void markDestroying(GameObject& object);
    void tearDown(GameObject& object);
    std::unique_ptr<GameObject> takeRoot(GameObject& object);
    void destroyTopLevel(bool persistentToo);
    void destroyComponentNow(Component& component);
    void unloadScene();
    void adoptRoot(std::unique_ptr<GameObject> object);
    void noteEnabled(Component& c) { pendingStart_.push_back(Ref<Component>(c)); }
    void forgetComponent(Component& c);
    void nameAdded(GameObject& o);
    void nameRemoved(GameObject& o);
    bool inActiveScene(const GameObject& o) const;
    bool comesBefore(const GameObject& a, const GameObject& b) const;

    double time_ = 0, unscaledTime_ = 0, realTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f, fixedAccumulator_ = 0;
    int targetFrameRate_ = 60;
    uint64_t frame_ = 0;
    bool inEndOfFrame_ = false;
    bool quitRequested_ = false;
    std::function<double()> realTimeSource_;

    // Every object of this engine by name, the ones not (or not yet) in the scene included, in
    // no particular order.
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> byName_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::function<void()>> hooks_[static_cast<int>(Phase::Count)];
    std::vector<std::function<void(std::string_view)>> sceneLoadHooks_;

    std::shared_ptr<Clock> clock_;
    Random random_;
    DeviceProfile device_;
    Input input_;
    NotificationCenter notifications_;
    Trace trace_;
    Scheduler scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> rooms_;
};

}  // namespace engine
