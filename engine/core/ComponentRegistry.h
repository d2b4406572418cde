#pragma once
// Component types by name, each with a factory and a table of the fields a scene may set.
//
//   registry.add<SimpleSprite>("SimpleSprite")
//       .field("descriptorID", &SimpleSprite::descriptorID)
//       .field("moveAnchor", &SimpleSprite::moveAnchor);   // "@Scene/Anchor" in the scene file
//
// Supported field types: bool, int, float, std::string, Vec2, Vec3, Color, vectors of strings,
// floats and object references, Ref<GameObject> and Ref<SomeComponent>.
//
// Each folder registers its own types beside its code (engine/physics/PhysicsComponents.*). A
// name registered twice, or fields taken from a type not registered yet, is a mistake in the code:
// the first registration stays, the fault is kept, and requireNoFaults() at start-up refuses to
// go on.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// Turns a scene reference ("@A/B" from the top, "@./B" below the holder) into an object.
using RefResolver = std::function<GameObject*(std::string_view ref, GameObject& holder)>;

// Each returns an error text, empty when the value was read.
std::string readField(const nlohmann::json& v, bool& out);
std::string readField(const nlohmann::json& v, int& out);
std::string readField(const nlohmann::json& v, unsigned& out);  // a layer mask
std::string readField(const nlohmann::json& v, float& out);
std::string readField(const nlohmann::json& v, std::string& out);
std::string readField(const nlohmann::json& v, Vec2& out);
std::string readField(const nlohmann::json& v, Vec3& out);
std::string readField(const nlohmann::json& v, Color& out);
std::string readField(const nlohmann::json& v, Rect& out);  // [x, y, width, height]
std::string readField(const nlohmann::json& v, std::vector<std::string>& out);
std::string readField(const nlohmann::json& v, std::vector<float>& out);
std::string readField(const nlohmann::json& v, std::vector<Color>& out);
std::string readField(const nlohmann::json& v, std::vector<Vec2>& out);
std::string readObjectRef(const nlohmann::json& v, GameObject& holder, const RefResolver& resolve,
                          GameObject*& out);

struct FieldInfo {
    std::string name;
    std::function<std::string(Component&, const nlohmann::json&, const RefResolver&)> assign;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view name) const;
};

class ComponentRegistry {
public:
    template <class T>
    class Builder {
    public:
        template <class M, class Owner>
        Builder& field(std::string name, M Owner::*member) {
            static_assert(std::is_base_of_v<Owner, T>);
            type_->fields.push_back(
                {std::move(name),
                 [member](Component& c, const nlohmann::json& v, const RefResolver& resolve) {
                     return assign(static_cast<T&>(c).*member, v, c, resolve);
                 }});
            return *this;
        }
        // Takes over the field table of an already registered base type.
        Builder& fieldsOf(std::string_view baseType) {
            registry_->inheritFields(*type_, baseType);
            return *this;
        }

    private:
        friend class ComponentRegistry;
        Builder(ComponentRegistry* r, ComponentType* t) : registry_(r), type_(t) {}

        template <class M>
        static std::string assign(M& out, const nlohmann::json& v, Component&, const RefResolver&) {
            return readField(v, out);
        }
        template <class C>
        static std::string assign(Ref<C>& out, const nlohmann::json& v, Component& c,
                                  const RefResolver& resolve) {
            GameObject* target = nullptr;
            if (auto err = readObjectRef(v, c.gameObject(), resolve, target); !err.empty())
                return err;
            if constexpr (std::is_same_v<C, GameObject>) {
                out = Ref<GameObject>(target);
            } else {
                C* comp = target ? target->getComponent<C>() : nullptr;
                if (target && !comp) return "the referenced object has no such component";
                out = Ref<C>(comp);
            }
            return {};
        }
        template <class C>
        static std::string assign(std::vector<Ref<C>>& out, const nlohmann::json& v, Component& c,
                                  const RefResolver& resolve);

        ComponentRegistry* registry_;
        ComponentType* type_;
    };

    template <class T>
    Builder<T> add(std::string name) {
        auto type = std::make_unique<ComponentType>();
        type->name = std::move(name);
        type->create = [] { return std::make_unique<T>(); };
        return Builder<T>(this, keep(std::move(type)));
    }
    const ComponentType* find(std::string_view name) const;
    std::vector<std::string> typeNames() const;

    // What went wrong while registering, one sentence each, in order.
    const std::vector<std::string>& faults() const { return faults_; }
    // Called once registration is done: logs each fault as an error and stops the program when
    // there is any, since scenes would otherwise get the wrong type or miss fields.
    void requireNoFaults() const;

private:
    // Files the type under its name; a duplicate is set aside so its builder fills a table that
    // nobody finds.
    ComponentType* keep(std::unique_ptr<ComponentType> type);
    void inheritFields(ComponentType& type, std::string_view baseType);

    std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
    std::vector<std::unique_ptr<ComponentType>> setAside_;
    std::vector<std::string> faults_;
};

// Lists of references: each element as a single reference.
std::string readRefList(const nlohmann::json& v, Component& c, const RefResolver& resolve,
                        const std::function<std::string(const nlohmann::json&)>& one);

template <class T>
template <class C>
std::string ComponentRegistry::Builder<T>::assign(std::vector<Ref<C>>& out, const nlohmann::json& v,
                                                  Component& c, const RefResolver& resolve) {
    out.clear();
    return readRefList(v, c, resolve, [&](const nlohmann::json& e) {
        Ref<C> one;
        auto err = assign(one, e, c, resolve);
        if (err.empty()) out.push_back(one);
        return err;
    });
}

}  // namespace engine
