/*
 * Stores component types by name and converts JSON values into their fields. Registration goes
 * through keep() and inheritFields(), which collect mistakes in faults_ instead of failing at
 * once; requireNoFaults() then reports them together. Each readField() checks the JSON type before
 * it reads and returns an error text, empty on success. The fixed-size number types share
 * readFloats(), and the lists share readList(), which calls readField() for each element.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

const FieldInfo* ComponentType::field(std::string_view name) const {
    // The first match wins, and inheritFields() puts the base type's entries in front.
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second.get();
}

ComponentType* ComponentRegistry::keep(std::unique_ptr<ComponentType> type) {
    // Taken before the move. The type stays on the heap under types_ or setAside_, so the
    // builder's pointer holds in both cases.
    ComponentType* t = type.get();
    if (!types_.try_emplace(t->name, std::move(type)).second) {
        faults_.push_back("component type \"" + t->name + "\" is registered twice");
        setAside_.push_back(std::move(type));  // try_emplace left it untouched
    }
    return t;
}

void ComponentRegistry::inheritFields(ComponentType& type, std::string_view baseType) {
    const ComponentType* base = find(baseType);
    if (!base) {
        faults_.push_back("component type \"" + type.name + "\" takes the fields of \"" +
                          std::string(baseType) + "\", which is not registered yet");
        return;
    }
    // A copy: fields added to the base later do not show up here. The copied assign functions cast
    // the component to the base type, so this type must derive from it.
    type.fields.insert(type.fields.begin(), base->fields.begin(), base->fields.end());
}

void ComponentRegistry::requireNoFaults() const {
    if (faults_.empty()) return;
    // Logs the whole list before stopping, so one run shows every mistake.
    for (const auto& fault : faults_) Log::error("cannot start: " + fault);
    std::fflush(nullptr);  // the trace file keeps the lines too
    std::abort();
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> names;
    for (auto& [name, t] : types_) names.push_back(name);
    // The map has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readField(const json& v, bool& out) {
    // Nothing is converted: 0, 1 and "true" are refused, and out keeps its value.
    if (!v.is_boolean()) return "expected true or false";
    out = v.get<bool>();
    return {};
}

std::string readField(const json& v, int& out) {
    // 3 is accepted, but 3.0 is refused because the parser stores it as a floating-point number.
    if (!v.is_number_integer()) return "expected a whole number";
    out = v.get<int>();
    return {};
}

std::string readField(const json& v, unsigned& out) {
    // Compared as 64-bit values before narrowing, so -1 and 4294967296 are refused instead of
    // wrapping.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 0xFFFFFFFFll)
        return "expected a whole number from 0 to 4294967295";
    out = static_cast<unsigned>(v.get<int64_t>());
    return {};
}

std::string readField(const json& v, float& out) {
    if (!v.is_number()) return "expected a number";
    out = v.get<float>();
    return {};
}

std::string readField(const json& v, std::string& out) {
    if (!v.is_string()) return "expected a text";
    out = v.get<std::string>();
    return {};
}

namespace {
// out needs room for max values. Entries beyond the array's size are left alone, which is how
// callers supply defaults.
std::string readFloats(const json& v, float* out, size_t min, size_t max) {
    if (!v.is_array() || v.size() < min || v.size() > max)
        return "expected an array of " + std::to_string(min) + " to " + std::to_string(max) +
               " numbers";
    for (size_t i = 0; i < v.size(); ++i) {
        // Earlier numbers are already in out by now, so callers use a local buffer and copy it on
        // success.
        if (!v[i].is_number()) return "expected numbers";
        out[i] = v[i].get<float>();
    }
    return {};
}
}  // namespace

std::string readField(const json& v, Vec2& out) {
    float f[2] = {0, 0};
    auto err = readFloats(v, f, 2, 2);
    if (err.empty()) out = {f[0], f[1]};
    return err;
}

std::string readField(const json& v, Vec3& out) {
    float f[3] = {0, 0, 0};
    // The third number is optional: [1, 2] reads as 1, 2, 0.
    auto err = readFloats(v, f, 2, 3);
    if (err.empty()) out = {f[0], f[1], f[2]};
    return err;
}

std::string readField(const json& v, Color& out) {
    // The fourth value defaults to 1, so [0.5, 0, 0] reads as 0.5, 0, 0, 1.
    float f[4] = {1, 1, 1, 1};
    auto err = readFloats(v, f, 3, 4);
    if (err.empty()) out = {f[0], f[1], f[2], f[3]};
    return err;
}

std::string readField(const json& v, Rect& out) {
    float f[4] = {0, 0, 0, 0};
    auto err = readFloats(v, f, 4, 4);
    if (err.empty()) out = {f[0], f[1], f[2], f[3]};
    return err;
}

namespace {
// A list whose every element reads as one field of its type; on a bad element nothing changes.
template <class T>
std::string readList(const json& v, std::vector<T>& out, const char* what) {
    const std::string err = std::string("expected an array of ") + what;
    if (!v.is_array()) return err;
    std::vector<T> items;
    for (auto& e : v) {
        T item{};
        // The element's own error is replaced by the one that names the whole list's format.
        if (!readField(e, item).empty()) return err;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return {};
}
}  // namespace

std::string readField(const json& v, std::vector<std::string>& out) {
    return readList(v, out, "texts");
}
std::string readField(const json& v, std::vector<float>& out) {
    return readList(v, out, "numbers");
}
std::string readField(const json& v, std::vector<Color>& out) {
    return readList(v, out, "colours");
}
std::string readField(const json& v, std::vector<Vec2>& out) {
    return readList(v, out, "[x, y] points");
}

std::string readObjectRef(const json& v, GameObject& holder, const RefResolver& resolve,
                          GameObject*& out) {
    // Cleared first, so null and every error leave no target.
    out = nullptr;
    if (v.is_null()) return {};
    // rfind from position 0 tests just the first character: "@A/B" passes and "A@B" does not.
    if (!v.is_string() || v.get_ref<const std::string&>().rfind('@', 0) != 0)
        return "expected a reference \"@path\" or null";
    const std::string& ref = v.get_ref<const std::string&>();
    // The resolver gets the path without its "@". Without a resolver, each reference ends in the
    // error below.
    out = resolve ? resolve(std::string_view(ref).substr(1), holder) : nullptr;
    if (!out) return "no object at " + ref;
    return {};
}

// Stops at the first error. Elements that one() has already stored stay stored: if the third
// fails, the first two remain in the caller's list.
std::string readRefList(const json& v, Component&, const RefResolver&,
                        const std::function<std::string(const json&)>& one) {
    if (!v.is_array()) return "expected an array of references";
    for (auto& e : v)
        if (auto err = one(e); !err.empty()) return err;
    return {};
}

}  // namespace engine
