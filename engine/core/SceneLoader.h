#pragma once
// Builds objects from scene files (content/scenes/<Name>.json) and templates (content/<path>.json)
// without waking them. Any fault (malformed JSON, nesting past the JSON reader's depth limit,
// unknown type or field, a wrong value, a bad reference, a missing template) gives one log line
// naming the file, the object path, the field and, for an object that came from a template, the
// template file; nothing is built.
//
// Object form:
//   {"name": "pig", "active": true, "position": [x, y, z], "rotation": [x, y, z],
//    "scale": [x, y, z], "layer": "Default" | 8,
//    "components": [{"type": "SimpleSprite", "enabled": true, "descriptorID": "pig"}],
//    "children": [ ...objects... ]}
// A template instance: {"template": "Prefabs/Cloud", ...fields that replace the template's...,
//    "overrides": [{"path": "Child/Grandchild", ...fields for that descendant...}]}
// Components of an instance or an override merge field by field with the template's component of
// the same type, or are added; children are appended.
// References: "@A/B" walks names from the top of the scene (then the persistent objects);
// "@./B" walks from the object that holds the field.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    using Objects = std::vector<std::unique_ptr<GameObject>>;
    std::optional<Objects> buildScene(std::string_view name);
    std::unique_ptr<GameObject> buildTemplate(std::string_view path);

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string type;
        std::string source;  // the template file it came from, if any
    };
    std::optional<Objects> build(const nlohmann::json& objects);
    // source: the template file the node was read from ("" for the file being loaded).
    bool expand(nlohmann::json& node, int depth, const std::string& source);
    bool expandChildren(nlohmann::json& node, int depth, const std::string& source);
    bool expandTemplate(nlohmann::json& node, int depth, const std::string& source);
    std::unique_ptr<GameObject> create(const nlohmann::json& node, GameObject* parent);
    bool assignFields();
    GameObject* resolve(std::string_view ref, GameObject& holder) const;
    bool fail(const std::string& objectPath, const std::string& what,
              const std::string& templateFile = "");

    Engine& engine_;
    std::string file_;
    Objects* building_ = nullptr;
    std::vector<PendingFields> pending_;
    std::vector<nlohmann::json> expanded_;
    bool failed_ = false;
};

}  // namespace engine
