/*
 * Keeps one node's links, name and components, and runs the component callbacks when its activity
 * changes. Whether an object is active is worked out from its parents rather than stored, so a
 * change compares the answer before and after and walks the subtree only if it differs. Parents
 * own their children, while the transforms mirror the same tree with plain pointers; both must
 * change together. Without an engine the object works alone, with no name index, scheduler or
 * start queue.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {
    engine.nameAdded(*this);
}

// The name leaves the index while name_ is still valid. Children and components are freed while
// the rest of this object still exists. No onDestroy runs here; the engine has sent it before.
GameObject::~GameObject() {
    if (engine_) engine_->nameRemoved(*this);
    children_.clear();
    components_.clear();
}

void GameObject::setName(std::string name) {
    // The index is keyed by name, so the entry must go under the old name before it changes.
    if (engine_) engine_->nameRemoved(*this);
    name_ = std::move(name);
    if (engine_) engine_->nameAdded(*this);
}

bool GameObject::activeInHierarchy() const {
    // A staged object anywhere up the chain counts as off, which holds back callbacks for objects
    // still being built.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->staged_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    // Switching on a child of an inactive parent only sets its flag: both answers are false, and
    // it wakes when the parent does.
    if (before != after) propagateActivation(after);
}

// Activation runs parent first and deactivation children first, so a child's onDisable still finds
// its parent's components enabled. Children switched off themselves are skipped, since nothing
// changes for them.
void GameObject::propagateActivation(bool nowActive) {
    if (nowActive) {
        for (size_t i = 0; i < components_.size(); ++i) activateComponent(*components_[i]);
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->propagateActivation(true);
    } else {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->propagateActivation(false);
        for (size_t i = 0; i < components_.size(); ++i) deactivateComponent(*components_[i]);
    }
}

void GameObject::activateComponent(Component& c) {
    if (c.destroying_ || !activeInHierarchy()) return;
    if (!c.awoken_) {
        // The flags are set before the callbacks, so a nested activation cannot run them twice. A
        // disabled component on an active object still gets awake(), just not onEnable().
        c.awoken_ = true;
        c.awake();
        if (!activeInHierarchy()) return;  // awake may deactivate its own object
    }
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.onEnable();
        // start() is left to the engine's next startPending; a component that has started is not
        // queued again.
        if (engine_ && !c.started_) engine_->noteEnabled(c);
    }
}

void GameObject::deactivateComponent(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    // Stopped even if the component was disabled.
    if (engine_) engine_->scheduler().stopAll(&c);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The link and the list come first, so awake() can already reach the object and its other
    // components.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    activateComponent(c);
    return c;
}

// Searched from the end, where children are added: the last ones are the likeliest to go.
void GameObject::detachChild(GameObject& child, std::unique_ptr<GameObject>& out) {
    // The child must be in the list; there is no check for a miss. Ownership moves to out before
    // the erase, which would otherwise free the child.
    auto it = std::find_if(children_.rbegin(), children_.rend(),
                           [&](auto& p) { return p.get() == &child; });
    out = std::move(*it);
    children_.erase(std::next(it).base());
    auto& tc = transform_.children_;
    tc.erase(std::next(std::find(tc.rbegin(), tc.rend(), &child.transform_)).base());
    child.parent_ = nullptr;
    child.transform_.parent_ = nullptr;
}

// Only links and ownership change here; callbacks are up to the caller.
void GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->transform_.parent_ = &transform_;
    transform_.children_.push_back(&child->transform_);
    children_.push_back(std::move(child));
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    const bool before = activeInHierarchy();
    // World values depend on the parents, so they are read before the move.
    const Vec3 worldPos = transform_.position();
    const Vec3 worldEuler = transform_.eulerAngles();
    const Vec3 lossy = transform_.lossyScale();

    std::unique_ptr<GameObject> self;
    if (parent_)
        parent_->detachChild(*this, self);
    else if (engine_)
        self = engine_->takeRoot(*this);
    if (!self) return;  // standalone, or not yet in the scene: nobody owns it to move
    if (parent) {
        // Only top-level objects can persist, so moving under a parent gives that up.
        persistent_ = false;
        parent->adoptChild(std::move(self));
    } else {
        engine_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setEulerAngles(worldEuler);
        const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0, the world value is kept instead of dividing.
        transform_.setLocalScale({div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    }
    const bool after = activeInHierarchy();
    if (before != after) propagateActivation(after);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    // For "B/C" the first live child B is taken, then its child C; a dead end does not go back to
    // try another B. An empty path returns this object.
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace engine
