#pragma once
// A named node of the scene: transform, active flag, layer and owned components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class GameObject : public Object {
public:
    // A standalone object outside any engine (for tools and tests of transforms).
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    Engine* engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool destroying() const { return destroying_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object under another (null: to the top of its engine's scene).
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // The descendant at a "/"-separated path of names, active or not.
    GameObject* findChild(std::string_view path) const;
    // "Parent/Child" from the top of the hierarchy.
    std::string path() const;

    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Scans this object's components with a type test each: keep what it finds (as a Ref)
    // rather than asking again every frame. The plural and the InChildren and InParent forms
    // scan every object they visit the same way.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    friend class SceneLoader;
    GameObject(Engine& engine, std::string name);

    // Runs the moments of a change of activeInHierarchy over this subtree.
    void propagateActivation(bool nowActive);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void detachChild(GameObject& child, std::unique_ptr<GameObject>& out);
    // Takes a new child at the end of the children (ownership and links).
    void adoptChild(std::unique_ptr<GameObject> child);

    Engine* engine_ = nullptr;
    GameObject* parent_ = nullptr;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool staged_ = false;      // built by the scene loader but not yet in the scene
    bool persistent_ = false;  // survives scene loads (top-level objects only)
    bool destroying_ = false;
    int layer_ = 0;
    size_t nameSlot_ = 0;  // where the engine's name index holds this object
};

}  // namespace engine
