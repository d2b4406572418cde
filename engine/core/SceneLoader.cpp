/*
 * Turns scene and template JSON into game objects in three passes. First expand replaces template
 * instances by merged plain nodes, then create builds the objects and queues their components'
 * fields, and last assignFields fills those in, so a field can refer to an object built after its
 * own. The passes share expanded_, which holds the nodes, pending_, whose entries point into them,
 * and building_, the new roots that reference lookup searches first. Problems go through fail with
 * the file and object path, and a failed build returns no objects.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
// Bounds the recursion for a template that directly or indirectly contains itself. Depth is 0 in
// the file being loaded and grows by one inside each template, so an instance met at depth 17 is
// refused.
constexpr int kMaxTemplateDepth = 16;
// Set by the loader on every node that came from a template file: the file, for messages. A file
// that holds the key is refused.
constexpr const char* kSourceKey = "$template";

// The fallback serves messages, but create also uses it, so an object without a name is really
// called "?".
std::string nodeName(const json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string("?");
}

// Merges an instance's or override's fields into a node of the template.
void mergeInto(json& base, const json& patch) {
    for (auto& [key, value] : patch.items()) {
        // These keys steer the merge and are not object fields. Skipping the source key leaves the
        // template's node tagged with its own file.
        if (key == "template" || key == "overrides" || key == "path" || key == kSourceKey) continue;
        if (key == "components" && value.is_array() && base.contains("components") &&
            base["components"].is_array()) {
            for (auto& comp : value) {
                json* same = nullptr;
                // Components are paired by type: a patch with the type and one field changes that
                // field and keeps the others. A type the base lacks is appended as a new
                // component. A "type" that is not text makes value() throw, which build() catches.
                for (auto& existing : base["components"])
                    if (existing.is_object() && comp.is_object() &&
                        existing.value("type", "") == comp.value("type", ""))
                        same = &existing;
                if (same)
                    for (auto& [f, v] : comp.items()) (*same)[f] = v;
                else
                    base["components"].push_back(comp);
            }
        } else if (key == "children" && value.is_array() && base.contains("children") &&
                   base["children"].is_array()) {
            // Children are added after the template's own, never matched by name; an existing
            // child is changed through an override path.
            for (auto& child : value) base["children"].push_back(child);
        } else {
            base[key] = value;
        }
    }
}

json* findNode(json& node, std::string_view path) {
    // The path starts below the given node and leaves out its name: "Body/Arm" takes the child
    // Body, then its child Arm. An empty path gives the node itself, a missing part gives null,
    // and among siblings with the same name the first is taken.
    json* at = &node;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        json* next = nullptr;
        if (at->contains("children") && (*at)["children"].is_array())
            for (auto& c : (*at)["children"])
                if (c.is_object() && c.value("name", "") == part) {
                    next = &c;
                    break;
                }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}
}  // namespace

bool SceneLoader::fail(const std::string& objectPath, const std::string& what,
                       const std::string& templateFile) {
    // The template is named only when it is not the file already at the start of the message.
    const std::string in =
        templateFile.empty() || templateFile == file_ ? "" : " (in template " + templateFile + ")";
    // Only the first failure is written until build() clears the flag, so callers further out can
    // report or return false without adding lines. The result is always false, which lets checks
    // end with "return fail(...)".
    if (!failed_)
        Log::error(file_ + (objectPath.empty() ? "" : ": " + objectPath) + ": " + what + in);
    failed_ = true;
    return false;
}

std::optional<SceneLoader::Objects> SceneLoader::buildScene(std::string_view name) {
    // Set before the checks, because fail() begins its message with it.
    file_ = "scenes/" + std::string(name) + ".json";
    // A slash is refused as well, so a scene name cannot reach into a subfolder.
    if (!Resources::isSafePath(name) || name.find('/') != std::string_view::npos) {
        fail("", "not a scene name");
        return std::nullopt;
    }
    std::string error;
    const json* doc = engine_.resources().json("scenes/" + std::string(name), &error);
    if (!doc) {
        fail("", error == "not found" ? "scene \"" + std::string(name) + "\" not found" : error);
        return std::nullopt;
    }
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        fail("", "expected {\"objects\": [...]}");
        return std::nullopt;
    }
    return build((*doc)["objects"]);
}

std::unique_ptr<GameObject> SceneLoader::buildTemplate(std::string_view path) {
    file_ = std::string(path) + ".json";
    // Wraps the path in an instance node, so the root template passes through the same path check,
    // merging and tagging as a nested one.
    json node = {{"template", std::string(path)}};
    auto objects = build(json::array({node}));
    if (!objects || objects->empty()) return nullptr;
    return std::move(objects->front());
}

bool SceneLoader::expand(json& node, int depth, const std::string& source) {
    if (!node.is_object()) return fail("", "an object entry must be a JSON object", source);
    // Tags are added during expansion, so a node must be expanded only once; a second pass would
    // take the loader's own tag for a forbidden field.
    if (node.contains(kSourceKey))
        return fail(nodeName(node), std::string("unknown object field \"") + kSourceKey + "\"",
                    source);
    // Children come first, while the node holds just those written in its own file. After
    // expandTemplate it would also hold the template's children, which are already expanded.
    if (!expandChildren(node, depth, source)) return false;
    if (node.contains("template")) return expandTemplate(node, depth, source);
    if (!source.empty()) node[kSourceKey] = source;
    return true;
}

bool SceneLoader::expandChildren(json& node, int depth, const std::string& source) {
    if (!node.contains("children")) return true;
    if (!node["children"].is_array())
        return fail(nodeName(node), "\"children\" must be an array", source);
    for (auto& c : node["children"])
        if (!expand(c, depth, source)) return false;
    return true;
}

// Replaces an instance by its template with the instance's fields, children and overrides
// merged in; those were expanded first, as parts of the instance's own file.
bool SceneLoader::expandTemplate(json& node, int depth, const std::string& source) {
    if (depth > kMaxTemplateDepth) return fail(nodeName(node), "templates nest too deeply", source);
    const json& ref = node["template"];
    if (!ref.is_string() || !Resources::isSafePath(ref.get<std::string>()))
        return fail(nodeName(node), "\"template\" must be a resource path", source);
    std::string error;
    const json* base = engine_.resources().json(ref.get<std::string>(), &error);
    if (!base)
        return fail(nodeName(node), "template \"" + ref.get<std::string>() + "\": " + error,
                    source);
    // Works on a copy, as the document belongs to the resources and may serve further instances.
    json merged = *base;
    // Must come before the merge: the instance's children are already expanded, and expanding them
    // again as part of the template would refuse their tags or credit them to the wrong file.
    if (!expand(merged, depth + 1, ref.get<std::string>() + ".json")) return false;
    mergeInto(merged, node);
    if (node.contains("overrides")) {
        if (!node["overrides"].is_array())
            return fail(nodeName(node), "\"overrides\" must be an array", source);
        // Overrides run after the instance's own fields, in array order, so a later one wins on
        // the same field and a path can also reach children that the instance added.
        for (auto& o : node["overrides"]) {
            if (!o.is_object() || !o.contains("path") || !o["path"].is_string())
                return fail(nodeName(node), "an override needs a \"path\"", source);
            // An override is a patch rather than an object, so only the children it adds are
            // expanded.
            if (!expandChildren(o, depth, source)) return false;
            json* target = findNode(merged, o["path"].get<std::string>());
            if (!target)
                return fail(nodeName(node),
                            "override path \"" + o["path"].get<std::string>() + "\" not found",
                            source);
            mergeInto(*target, o);
        }
    }
    // Replaces the instance last, since ref and the overrides are read from the old node until
    // here.
    node = std::move(merged);
    return true;
}

std::unique_ptr<GameObject> SceneLoader::create(const json& node, GameObject* parent) {
    static const char* kKeys[] = {"name",  "active",     "position", "rotation", "scale",
                                  "layer", "components", "children", kSourceKey};
    auto obj = std::unique_ptr<GameObject>(new GameObject(engine_, nodeName(node)));
    obj->staged_ = parent == nullptr;
    const std::string path = parent ? parent->path() + "/" + obj->name_ : obj->name_;
    const std::string source = node.value(kSourceKey, "");
    const auto fail = [&](const std::string& what) { this->fail(path, what, source); };
    // Refusing unknown keys turns a misspelt field into an error instead of a silently ignored
    // setting.
    for (auto& [key, value] : node.items()) {
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
            fail("unknown object field \"" + key + "\"");
            return nullptr;
        }
    }
    std::string err;
    Vec3 v;
    // An empty err means no problem so far; each later step runs only while it is empty, so the
    // first bad field is the one reported.
    if (node.contains("name") && !node["name"].is_string()) err = "\"name\" must be a text";
    if (err.empty() && node.contains("active")) err = readField(node["active"], obj->activeSelf_);
    if (err.empty() && node.contains("position") && (err = readField(node["position"], v)).empty())
        obj->transform_.setLocalPosition(v);
    if (err.empty() && node.contains("rotation") && (err = readField(node["rotation"], v)).empty())
        obj->transform_.setLocalEulerAngles(v);
    if (err.empty() && node.contains("scale") && (err = readField(node["scale"], v)).empty())
        obj->transform_.setLocalScale(v);
    if (err.empty() && node.contains("layer")) {
        const json& l = node["layer"];
        // A number must be from 0 to 31 to fit a 32-bit layer mask; a text is looked up by name,
        // so "UI" becomes 5.
        if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32)
            obj->layer_ = l.get<int>();
        else if (auto named = l.is_string() ? Layers::fromName(l.get<std::string>()) : std::nullopt)
            obj->layer_ = *named;
        else
            err = "unknown layer " + l.dump();
    }
    if (!err.empty()) {
        fail(err);
        return nullptr;
    }
    if (node.contains("components")) {
        if (!node["components"].is_array()) {
            fail("\"components\" must be an array");
            return nullptr;
        }
        for (auto& comp : node["components"]) {
            if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) {
                fail("a component needs a \"type\"");
                return nullptr;
            }
            const std::string type = comp["type"].get<std::string>();
            const ComponentType* t = engine_.registry().find(type);
            if (!t) {
                fail("unknown component type \"" + type + "\"");
                return nullptr;
            }
            auto c = t->create();
            c->gameObject_ = obj.get();
            // Keeps a raw component pointer and the address of its JSON, so the object and the
            // node must both stay in place until assignFields has run.
            pending_.push_back({c.get(), &comp, type, source});
            obj->components_.push_back(std::move(c));
        }
    }
    if (node.contains("children"))
        for (auto& child : node["children"]) {
            auto built = create(child, obj.get());
            // Returning drops obj together with the components and children built so far.
            if (!built) return nullptr;
            obj->adoptChild(std::move(built));
        }
    return obj;
}

GameObject* SceneLoader::resolve(std::string_view ref, GameObject& holder) const {
    // "./Arm" is looked up below the holder; any other reference starts with the name of a root
    // object.
    if (ref.rfind("./", 0) == 0) return holder.findChild(ref.substr(2));
    const size_t slash = ref.find('/');
    const std::string_view top = ref.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : ref.substr(slash + 1);
    auto search = [&](const Objects& roots) -> GameObject* {
        // Root names may repeat: if the rest of the path is not found under one match, the search
        // goes on to the next.
        for (auto& r : roots)
            if (r->name() == top)
                if (GameObject* found = r->findChild(rest)) return found;
        return nullptr;
    };
    // New objects take precedence over those already in the engine, so a second copy of a template
    // refers to its own parts.
    if (GameObject* found = search(*building_)) return found;
    return search(engine_.roots());
}

bool SceneLoader::assignFields() {
    const RefResolver resolver = [this](std::string_view ref, GameObject& holder) {
        return resolve(ref, holder);
    };
    for (auto& p : pending_) {
        // Not null here, because create() queued only types it had found in the same registry.
        const ComponentType* t = engine_.registry().find(p.type);
        const std::string path = p.component->gameObject().path();
        for (auto& [key, value] : p.fields->items()) {
            if (key == "type") continue;
            // Belongs to every component, so it is set directly instead of through the type's
            // field table.
            if (key == "enabled") {
                if (auto err = readField(value, p.component->enabled_); !err.empty())
                    return fail(path, p.type + ".enabled: " + err, p.source);
                continue;
            }
            const FieldInfo* f = t->field(key);
            if (!f) return fail(path, p.type + "." + key + ": unknown field", p.source);
            if (auto err = f->assign(*p.component, value, resolver); !err.empty())
                return fail(path, p.type + "." + key + ": " + err, p.source);
        }
    }
    return true;
}

std::optional<SceneLoader::Objects> SceneLoader::build(const json& objects) {
    failed_ = false;
    pending_.clear();
    expanded_.clear();
    try {
        expanded_.reserve(objects.size());  // pending_ points into these nodes
        for (auto& node : objects) {
            expanded_.push_back(node);
            if (!expand(expanded_.back(), 0, "")) return std::nullopt;
        }
        Objects built;
        building_ = &built;
        // Starts only when all nodes are expanded: expansion replaces whole nodes, which would
        // invalidate the field pointers that create() queues.
        for (auto& node : expanded_) {
            auto obj = create(node, nullptr);
            if (!obj) return std::nullopt;
            built.push_back(std::move(obj));
        }
        if (!assignFields()) return std::nullopt;
        building_ = nullptr;
        return built;
    } catch (const std::exception& e) {
        // Catches what the explicit checks let through, such as JSON type errors, so bad content
        // ends as a logged failure.
        fail("", std::string("bad content: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
