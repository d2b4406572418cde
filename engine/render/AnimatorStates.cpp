/*
 * Turns the scene's JSON for animator states and transitions into their structs. One generic
 * reader walks an array and hands each field to a closure bound to the element being filled, then
 * runs a check on the finished element. States use it a second time for their nested poses. An
 * empty string means success; the first error ends the reading and is passed up, each level adding
 * its place in front.
 */
#include "engine/render/AnimatorStates.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

using FieldReader = std::function<std::string(const std::string& key, const json& value)>;

// Reads an array of objects, each field through `field`; errors name the element and field.
template <class T>
std::string readObjects(const json& v, const char* what, std::vector<T>& out,
                        const std::function<FieldReader(T&)>& fieldsOf,
                        const std::function<std::string(const T&)>& check) {
    if (!v.is_array()) return std::string("expected an array of ") + what + "s";
    // Elements gather in a local list that replaces out only when the whole array has been read,
    // so an error leaves the caller's old value untouched.
    std::vector<T> read;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string where = std::string(what) + " " + std::to_string(i);
        if (!v[i].is_object()) return where + ": expected an object";
        T item;
        const FieldReader field = fieldsOf(item);
        // Errors nest: a bad alpha in the first pose of the second state begins with: state 1
        // field "poses": pose 0 field "alpha":, followed by the reason.
        for (auto& [key, value] : v[i].items())
            if (auto err = field(key, value); !err.empty())
                return where + " field \"" + key + "\": " + err;
        if (auto err = check(item); !err.empty()) return where + ": " + err;
        read.push_back(std::move(item));
    }
    out = std::move(read);
    return {};
}

// Sets out only when the value was read. A key that is absent never gets here, so its optional
// stays empty and the animator leaves that property alone.
template <class T>
std::string readOptional(const json& v, std::optional<T>& out) {
    T value{};
    auto err = readField(v, value);
    if (err.empty()) out = value;
    return err;
}

// A value that is not a string and a name that is not known end in the same error.
std::string readEase(const json& v, Ease& out) {
    const auto ease = v.is_string() ? easeFromName(v.get<std::string>()) : std::nullopt;
    if (!ease) return "expected an ease name such as \"OutQuad\"";
    out = *ease;
    return {};
}

// Entries are written to out as they are read, so an error can leave some behind; readObjects()
// then discards the whole transition they belong to.
std::string readBools(const json& v, std::map<std::string, bool, std::less<>>& out) {
    if (!v.is_object()) return "expected {\"name\": true or false, ...}";
    for (auto& [name, value] : v.items()) {
        if (!value.is_boolean()) return "\"" + name + "\" must be true or false";
        out[name] = value.get<bool>();
    }
    return {};
}

std::string readPoses(const json& v, std::vector<AnimatorPose>& out) {
    return readObjects<AnimatorPose>(
        v, "pose", out,
        [](AnimatorPose& p) -> FieldReader {
            return [&p](const std::string& key, const json& value) -> std::string {
                if (key == "path") return readField(value, p.path);
                if (key == "position") {
                    // Must be noted here, because the Vec3 no longer shows how many numbers were
                    // given. [0, 3] keeps the object's z, so from z 5 the target is (0, 3, 5); [0,
                    // 3, 1] drives z to 1.
                    p.keepsZ = value.is_array() && value.size() == 2;
                    return readOptional(value, p.position);
                }
                if (key == "scale") return readOptional(value, p.scale);
                if (key == "alpha") return readOptional(value, p.alpha);
                return "unknown pose field";
            };
        },
        [](const AnimatorPose&) { return std::string(); });
}

}  // namespace

std::string readField(const json& v, std::vector<AnimatorState>& out) {
    return readObjects<AnimatorState>(
        v, "state", out,
        [](AnimatorState& s) -> FieldReader {
            return [&s](const std::string& key, const json& value) -> std::string {
                if (key == "name") return readField(value, s.name);
                if (key == "duration") return readField(value, s.duration);
                if (key == "ease") return readEase(value, s.ease);
                if (key == "poses") return readPoses(value, s.poses);
                return "unknown state field";
            };
        },
        [](const AnimatorState& s) {
            // Transitions find states by name, so a nameless one could not be reached by them. A
            // duration of 0 is allowed and means the poses are taken at once.
            if (s.name.empty()) return std::string("a state needs a name");
            return s.duration < 0 ? std::string("duration must not be negative") : std::string();
        });
}

std::string readField(const json& v, std::vector<AnimatorTransition>& out) {
    return readObjects<AnimatorTransition>(
        v, "transition", out,
        [](AnimatorTransition& t) -> FieldReader {
            return [&t](const std::string& key, const json& value) -> std::string {
                if (key == "from") return readField(value, t.from);
                if (key == "to") return readField(value, t.to);
                if (key == "when") return readBools(value, t.when);
                if (key == "trigger") return readField(value, t.trigger);
                if (key == "afterMove") return readField(value, t.afterMove);
                return "unknown transition field";
            };
        },
        [](const AnimatorTransition& t) {
            // Only the presence of a target is checked, as the states are not known here; the
            // animator compares the names with its states when it starts.
            return t.to.empty() ? std::string("a transition needs \"to\"") : std::string();
        });
}

}  // namespace engine
