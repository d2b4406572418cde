/*
 * Runs the frame loop and keeps the object tree, the scenes and the queues of deferred work. A
 * tick advances the clocks, then runs phase hooks, component updates, the scheduler and the tweens
 * in one fixed order. Destroys and scene switches asked for during the frame wait in queues until
 * its end, so the walks over the tree meet fewer changes under them. Destruction goes through the
 * same steps whether queued or immediate: callbacks first, then unhooking from the tree, then
 * freeing. A name index kept by the objects' constructors, destructors and renames lets lookups
 * skip the tree walk.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/EngineComponents.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine() : Engine(Options{}) {}

// Members are built in the order the header declares them, so random_ exists before the tween
// manager takes it. The scheduler gets the addresses of the clocks and the end-of-frame flag and
// so sees their current values without being told.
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
    // Leaves early when the trace is off. A notification without a sender passes a null name on.
    notifications_.setPostHook([this](const Notification& n) {
        if (!trace_.enabled()) return;
        const std::string* sender = n.sender ? &n.sender->name() : nullptr;
        trace_.event("notify").str("name", n.name).strOrNull("sender", sender).end();
    });
    // The sink lives in Log, not in the engine, yet captures this engine, so the destructor has to
    // clear it.
    Log::setSink([this](LogLevel level, std::string_view text) {
        trace_.event("log").str("level", toString(level)).str("text", text).end();
    });
}

Engine::~Engine() {
    inEndOfFrame_ = false;
    // Objects must go while the engine is whole. Left to the member destructors, roots_ would be
    // freed after the scheduler, the tweens and the rooms, which are declared later, and onDestroy
    // would not run at all.
    destroyTopLevel(true);
    // Cleared last, so what an onDestroy logs still reaches the trace.
    Log::setSink(nullptr);
}

// The observer is attached to whichever store comes in, so writes stay traced after a swap. The
// old store is freed here, and references taken from settings() before the call end with it.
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
    // The size is read again each round, so a hook added to this phase by another hook already
    // runs in the same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        auto hook = list[i];  // a hook may add hooks, which moves the list
        hook();
    }
}

void Engine::tick(float dt) {
    ++frame_;
    unscaledDeltaTime_ = dt;
    // With a time scale of 0.5, a dt of 0.1 moves time_ by 0.05 and unscaledTime_ by 0.1.
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    realTime_ = realTimeSource_ ? realTimeSource_() : realTime_ + dt;
    trace_.setNow(time_, frame_);

    input_.beginFrame();
    runPhase(Phase::Input);
    // Comes before the fixed steps and updates, so components enabled up to now, Input hooks
    // included, get start() ahead of both.
    startPending();
    // The remainder carries over: at a step of 0.02, a scaled frame of 0.05 runs two steps and
    // leaves 0.01 for the next frame. A frame of 0.2 would need ten; it runs eight and the last
    // 0.04 is dropped, while time_ has still moved the full 0.2.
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
    // Late updates follow the scheduler and the tweens, so they see what both changed in this
    // frame.
    updateAll(true);
    runPhase(Phase::Draw);
    // The scheduler reads this flag through the address it was given. It covers both the
    // end-of-frame resumes and the EndOfFrame hooks.
    inEndOfFrame_ = true;
    scheduler_.resumeEndOfFrame();
    runPhase(Phase::EndOfFrame);
    inEndOfFrame_ = false;
    settings_->endFrame();
    finishDestroys();
    // An empty name means no request. The name is taken out before loading, so a loadScene() made
    // by a hook or an awake() during the load stays queued for the next tick instead of being
    // wiped.
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void Engine::startPending() {
    // The list is taken out first, so a component enabled by another's start() waits for the next
    // frame. One disabled again before its turn is dropped, and enabling it later queues it anew.
    // One queued twice by such toggling starts once, thanks to started_.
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
// Updates may add components or children, so both loops go by index and read the size again;
// additions are appended and can be reached in the same pass. The active flag is checked after
// each call because a component may switch off its own object, which skips its remaining
// components and children.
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
    // The constructor is private, so make_unique cannot reach it. A new object has no components,
    // hence nothing to activate here; addComponent does that later.
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *obj;
    if (parent) {
        parent->adoptChild(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return ref;
}

// The object stays in the scene and keeps updating until finishDestroys works off the queue, which
// skips a Ref that yields null.
void Engine::destroy(GameObject& object) { pendingDestroy_.push_back(Ref<GameObject>(object)); }
void Engine::destroy(Component& component) {
    pendingComponentDestroy_.push_back(Ref<Component>(component));
}

void Engine::destroyImmediate(GameObject& object) { destroyNow(object); }

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Only top-level objects are tested for the flag at a scene change, so it goes on the topmost
    // parent and the whole tree survives with it.
    GameObject* top = &object;
    while (top->parent_) top = top->parent_;
    top->persistent_ = true;
}

// Both ways of destroying a component call this after onDestroy, which can therefore still use its
// subscriptions and tweens.
void Engine::forgetComponent(Component& c) {
    c.connections_.clear();  // its subscriptions end with it
    scheduler_.stopAll(&c);
    tweens_->killTarget(&c);
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroying_) return;
    // Set before the callbacks, so a destroy that comes back here from onDisable or onDestroy
    // returns at once.
    c.destroying_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    forgetComponent(c);
    // Looked up only after the callbacks, which may have added components and moved the list. The
    // component is freed by the erase, so c is dead from there on.
    auto& comps = c.gameObject_->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

// The order matters: onDisable runs over the subtree while it is still intact, then the whole
// subtree is marked, and only then does onDestroy run. The marks keep lookups from returning these
// objects and stop a nested destroy of one of them. The caller must not touch the object
// afterwards.
void Engine::destroyNow(GameObject& o) {
    if (o.destroying_) return;
    if (o.activeInHierarchy()) o.propagateActivation(false);
    markDestroying(o);
    tearDown(o);
    std::unique_ptr<GameObject> owned;  // freed on the way out
    if (o.parent_)
        o.parent_->detachChild(o, owned);
    else
        owned = takeRoot(o);
}

void Engine::markDestroying(GameObject& o) {
    o.destroying_ = true;
    for (auto& child : o.children_) markDestroying(*child);
}

// Children go before their parent's components, so onDestroy runs from the bottom up. Nothing is
// removed from the lists here; the memory goes when destroyNow lets go of the top object.
void Engine::tearDown(GameObject& o) {
    for (size_t i = 0; i < o.children_.size(); ++i) tearDown(*o.children_[i]);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        c.destroying_ = true;
        if (c.awoken_) c.onDestroy();
        forgetComponent(c);
    }
    // A tween may target the transform or the object itself, so both are cleared.
    tweens_->killTarget(&o.transform_);
    tweens_->killTarget(&o);
}

// Searched from the end: scenes are unloaded and torn down last object first.
std::unique_ptr<GameObject> Engine::takeRoot(GameObject& o) {
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& p) { return p.get() == &o; });
    if (it == roots_.rend()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    // Turns the reverse iterator into a forward one to the same element. For the last of three
    // roots, it.base() is the end, index 3, and stepping once more gives index 2.
    roots_.erase(std::next(it).base());
    return owned;
}

// Last first; the moments of one may destroy others, so the walk goes on from wherever the list
// ends by then.
void Engine::destroyTopLevel(bool persistentToo) {
    // Say there are five roots and the last one's onDestroy immediately destroys two others: two
    // remain, and min(4, 2) continues at the new end. A persistent root that is kept just moves i
    // down by one.
    for (size_t i = roots_.size(); i > 0; i = std::min(i - 1, roots_.size())) {
        GameObject& o = *roots_[i - 1];
        if (persistentToo || !o.persistent_) destroyNow(o);
    }
    finishDestroys();
}

void Engine::finishDestroys() {
    // Callbacks may queue more destroys, so rounds repeat until both queues are empty. Each round
    // works on lists taken out beforehand, which new requests cannot disturb.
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

void Engine::nameAdded(GameObject& o) {
    auto& namesakes = byName_[o.name_];
    // The object remembers its place in the list, which lets nameRemoved work without a search.
    o.nameSlot_ = namesakes.size();
    namesakes.push_back(&o);
}

// The last namesake takes the slot, so a name shared by many objects costs no walk either.
void Engine::nameRemoved(GameObject& o) {
    auto it = byName_.find(o.name_);
    auto& namesakes = it->second;
    GameObject* last = namesakes.back();
    // Removing A from [A, B, C] puts C in slot 0 and leaves [C, B]. The lists therefore lose scene
    // order, and find() has to compare positions itself.
    namesakes[o.nameSlot_] = last;
    last->nameSlot_ = o.nameSlot_;
    namesakes.pop_back();
    if (namesakes.empty()) byName_.erase(it);
}

// Active and not being destroyed, under a top-level object that is in the scene (not one the
// scene loader is still building).
bool Engine::inActiveScene(const GameObject& o) const {
    for (const GameObject* at = &o;; at = at->parent_) {
        if (!at->activeSelf_ || at->destroying_) return false;
        if (!at->parent_) return !at->staged_;
    }
}

// Whether a comes before b depth first in scene order.
bool Engine::comesBefore(const GameObject& a, const GameObject& b) const {
    auto chain = [](const GameObject& o) {
        std::vector<const GameObject*> up;
        for (const GameObject* at = &o; at; at = at->parent_) up.push_back(at);
        std::reverse(up.begin(), up.end());
        return up;
    };
    const auto pa = chain(a), pb = chain(b);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return true;  // a is b or one of its parents
    if (i == pb.size()) return false;
    // The chains part at i, and the order of the siblings there decides. For Root/A/X and Root/B
    // they part at index 1, so Root's children are searched for A or B. At index 0 the two have
    // different tops and roots_ decides.
    const auto& siblings = i == 0 ? roots_ : pa[i - 1]->children_;
    for (auto& s : siblings) {
        if (s.get() == pa[i]) return true;
        if (s.get() == pb[i]) return false;
    }
    return false;
}

// For "A/B/C" the index gives the objects named A and findChild gets "B/C". If the first top A has
// no active match below it, the next one is tried.
GameObject* Engine::find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    auto named = byName_.find(nameOrPath.substr(0, slash));
    if (named == byName_.end()) return nullptr;
    if (slash == std::string_view::npos) {
        GameObject* first = nullptr;
        for (GameObject* o : named->second)
            if (inActiveScene(*o) && (!first || comesBefore(*o, *first))) first = o;
        return first;
    }
    // Paths start at the top; tops of the same name are tried in scene order.
    std::vector<GameObject*> tops;
    for (GameObject* o : named->second)
        if (!o->parent_ && inActiveScene(*o)) tops.push_back(o);
    std::sort(tops.begin(), tops.end(),
              [this](GameObject* a, GameObject* b) { return comesBefore(*a, *b); });
    for (GameObject* top : tops) {
        GameObject* f = top->findChild(nameOrPath.substr(slash + 1));
        if (f && f->activeInHierarchy()) return f;
    }
    return nullptr;
}

// Without includeInactive, an inactive object hides its whole subtree, even children whose own
// flag is on. The children are read after fn returns, so fn may add some but must not free the
// object it was given.
void Engine::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!includeInactive && !o.activeSelf()) return;
        fn(o);
        for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void Engine::unloadScene() { destroyTopLevel(false); }

void Engine::adoptRoot(std::unique_ptr<GameObject> object) {
    object->staged_ = false;
    roots_.push_back(std::move(object));
}

bool Engine::loadSceneNow(std::string_view name) {
    SceneLoader loader(*this);
    // Built before the old scene is touched, so a failed build returns false and leaves the
    // current scene running.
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

// The last request of a frame wins, and an empty name cancels it.
void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

GameObject* Engine::instantiate(std::string_view templatePath, GameObject* parent) {
    SceneLoader loader(*this);
    auto obj = loader.buildTemplate(templatePath);
    if (!obj) return nullptr;
    GameObject* raw = obj.get();
    // It becomes a root first because setParent can only move an object that the roots or a parent
    // own. Being staged during the move makes it count as inactive before and after, so setParent
    // sends no callbacks and the single activation below does. Its local transform is kept as the
    // template has it.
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
    // Set first, so a quit() called from onApplicationQuit does nothing.
    quitRequested_ = true;
    forEachObject(
        [&](GameObject& o) {
            for (auto& c : o.components())
                if (c->awoken_) c->onApplicationQuit();
        },
        true);
    // What the quit moments wrote must survive the process ending right after.
    settings_->save();
    // findRoom rather than room, so analytics that were never used are not created just to be
    // flushed.
    if (Analytics* analytics = findRoom<Analytics>()) analytics->flush();
    trace_.event("quit").end();
}

}  // namespace engine
