#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/EngineComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : clock_(std::make_shared<Clock>()),
      random_(options.seed),
      scheduler_({&time_, &realTime_, &frame_, &inEndOfFrame_}),
      tweens_(std::make_unique<TweenManager>(random_)),
      resources_(std::make_unique<Resources>(options.contentDir.empty()
                                                 ? std::filesystem::path(FARMBOOK_CONTENT_DIR)
                                                 : options.contentDir)),
      registry_(std::make_unique<ComponentRegistry>()) {
    registerEngineComponents(*registry_);
    setSettings(std::make_unique<SettingsStore>());
    notifications_.setPostHook([this](const Notification& n) {
        if (!trace_.enabled()) return;
        const std::string* sender = n.sender ? &n.sender->name() : nullptr;
        trace_.event("notify").str("name", n.name).strOrNull("sender", sender).end();
    });
    Log::setSink([this](LogLevel level, std::string_view text) {
        trace_.event("log").str("level", toString(level)).str("text", text).end();
    });
}

Engine::~Engine() {
    inEndOfFrame_ = false;
    for (size_t i = roots_.size(); i-- > 0;) destroyNow(*roots_[i]);
    finishDestroys();
    Log::setSink(nullptr);
}

void Engine::setSettings(std::unique_ptr<SettingsStore> store) {
    settings_ = std::move(store);
    settings_->setWriteObserver([this](std::string_view key, const std::string* value) {
        trace_.event("setting").str("key", key).strOrNull("value", value).end();
    });
}

void Engine::addPhaseHook(Phase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::runPhase(Phase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        auto hook = list[i];  // a hook may add hooks, which moves the list
        hook();
    }
}

void Engine::tick(float dt) {
    ++frame_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    realTime_ = realTimeSource_ ? realTimeSource_() : realTime_ + dt;
    trace_.setNow(time_, frame_);

    input_.beginFrame();
    runPhase(Phase::Input);
    startPending();
    fixedAccumulator_ += deltaTime_;
    for (int steps = 0; fixedAccumulator_ >= fixedDeltaTime_; ++steps) {
        if (steps == 8) {  // a long frame: drop the rest rather than spiral
            fixedAccumulator_ = 0;
            break;
        }
        runPhase(Phase::FixedStep);
        tweens_->fixedUpdate(fixedDeltaTime_);
        fixedAccumulator_ -= fixedDeltaTime_;
    }
    runPhase(Phase::Press);
    updateAll(false);
    scheduler_.resumeFrame();
    tweens_->update(deltaTime_, unscaledDeltaTime_);
    updateAll(true);
    runPhase(Phase::Draw);
    inEndOfFrame_ = true;
    scheduler_.resumeEndOfFrame();
    runPhase(Phase::EndOfFrame);
    inEndOfFrame_ = false;
    settings_->endFrame();
    finishDestroys();
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void Engine::startPending() {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        c->start();
    }
}

namespace {
void visit(GameObject& o, bool late) {
    if (!o.activeSelf()) return;
    const auto& comps = o.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!c.isLive()) continue;
        if (late)
            c.lateUpdate();
        else
            c.update();
        if (!o.activeSelf()) return;
    }
    const auto& children = o.children();
    for (size_t i = 0; i < children.size(); ++i) visit(*children[i], late);
}
}  // namespace

void Engine::updateAll(bool late) {
    for (size_t i = 0; i < roots_.size(); ++i) visit(*roots_[i], late);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *obj;
    if (parent) {
        parent->adoptChild(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return ref;
}

void Engine::destroy(GameObject& object) { pendingDestroy_.push_back(Ref<GameObject>(object)); }
void Engine::destroy(Component& component) {
    pendingComponentDestroy_.push_back(Ref<Component>(component));
}

void Engine::destroyImmediate(GameObject& object) { destroyNow(object); }

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* top = &object;
    while (top->parent_) top = top->parent_;
    top->persistent_ = true;
}

void Engine::forgetComponent(Component& c) {
    notifications_.removeObserver(&c);
    scheduler_.stopAll(&c);
    tweens_->killTarget(&c);
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    forgetComponent(c);
    auto& comps = c.gameObject_->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

void Engine::destroyNow(GameObject& o) {
    if (o.destroying_) return;
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
        g.destroying_ = true;
        for (auto& child : g.children_) mark(*child);
    };
    if (o.activeInHierarchy()) o.propagateActivation(false);
    mark(o);
    std::function<void(GameObject&)> tearDown = [&](GameObject& g) {
        for (size_t i = 0; i < g.children_.size(); ++i) tearDown(*g.children_[i]);
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            c.destroying_ = true;
            if (c.awoken_) c.onDestroy();
            forgetComponent(c);
        }
        tweens_->killTarget(&g.transform_);
        tweens_->killTarget(&g);
    };
    tearDown(o);
    std::unique_ptr<GameObject> owned;
    if (o.parent_) {
        o.parent_->detachChild(o, owned);
    } else {
        auto it =
            std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &o; });
        if (it != roots_.end()) {
            owned = std::move(*it);
            roots_.erase(it);
        }
    }
}

void Engine::finishDestroys() {
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : comps)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
}

namespace {
GameObject* findActive(GameObject& o, std::string_view name) {
    if (!o.activeSelf() || o.destroying()) return nullptr;
    if (o.name() == name) return &o;
    for (auto& c : o.children())
        if (GameObject* f = findActive(*c, name)) return f;
    return nullptr;
}
}  // namespace

GameObject* Engine::find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& r : roots_)
            if (GameObject* f = findActive(*r, nameOrPath)) return f;
        return nullptr;
    }
    const std::string_view top = nameOrPath.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != top || !r->activeSelf() || r->destroying()) continue;
        GameObject* f = r->findChild(nameOrPath.substr(slash + 1));
        if (f && f->activeInHierarchy()) return f;
    }
    return nullptr;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!includeInactive && !o.activeSelf()) return;
        fn(o);
        for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void Engine::unloadScene() {
    for (size_t i = roots_.size(); i-- > 0;)
        if (!roots_[i]->persistent_) destroyNow(*roots_[i]);
    finishDestroys();
}

void Engine::adoptRoot(std::unique_ptr<GameObject> object) {
    object->staged_ = false;
    roots_.push_back(std::move(object));
}

bool Engine::loadSceneNow(std::string_view name) {
    SceneLoader loader(*this);
    auto objects = loader.buildScene(name);
    if (!objects) return false;
    unloadScene();
    sceneName_ = std::string(name);
    trace_.event("scene").str("name", sceneName_).end();
    for (size_t i = 0; i < sceneLoadHooks_.size(); ++i) {
        auto hook = sceneLoadHooks_[i];  // a hook may add hooks, which moves the list
        hook(sceneName_);
    }
    std::vector<GameObject*> added;
    for (auto& o : *objects) {
        added.push_back(o.get());
        o->staged_ = true;
        roots_.push_back(std::move(o));
    }
    // Every object is in place (and findable) before the first one wakes.
    for (GameObject* o : added) o->staged_ = false;
    for (GameObject* o : added)
        if (o->activeSelf()) o->propagateActivation(true);
    return true;
}

void Engine::addSceneLoadHook(std::function<void(std::string_view scene)> hook) {
    sceneLoadHooks_.push_back(std::move(hook));
}

void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

GameObject* Engine::instantiate(std::string_view templatePath, GameObject* parent) {
    SceneLoader loader(*this);
    auto obj = loader.buildTemplate(templatePath);
    if (!obj) return nullptr;
    GameObject* raw = obj.get();
    adoptRoot(std::move(obj));
    if (parent) {
        raw->staged_ = true;  // no moments until it sits under its parent
        raw->setParent(parent, false);
        raw->staged_ = false;
    }
    if (raw->activeInHierarchy()) raw->propagateActivation(true);
    return raw;
}

void Engine::sendApplicationPause(bool paused) {
    forEachObject(
        [&](GameObject& o) {
            for (auto& c : o.components())
                if (c->isActiveAndEnabled()) c->onApplicationPause(paused);
        },
        false);
}

void Engine::sendApplicationFocus(bool focused) {
    forEachObject(
        [&](GameObject& o) {
            for (auto& c : o.components())
                if (c->isActiveAndEnabled()) c->onApplicationFocus(focused);
        },
        false);
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    forEachObject(
        [&](GameObject& o) {
            for (auto& c : o.components())
                if (c->awoken_) c->onApplicationQuit();
        },
        true);
    trace_.event("quit").end();
}

}  // namespace engine
