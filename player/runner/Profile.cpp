/*
 * Sets fields of a DeviceProfile from a JSON text, driven by a table whose rows pair a field name
 * with a check and a setter. applyProfile makes two passes: the first walks the document's keys
 * and returns at the first unknown name or bad value, the second walks the table and applies what
 * is present. No setter runs until the first pass has accepted everything, so a refused document
 * leaves the profile untouched. The setters convert without testing, so each relies on its own
 * row's check.
 */
#include "player/runner/Profile.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonReader.h"
#include "engine/device/DeviceProfile.h"
#include "player/runner/Quoted.h"

namespace runner {

namespace {

using engine::DeviceProfile;
using nlohmann::json;

bool isNumberIn(const json& v, double lo, double hi, bool whole) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d >= lo && d <= hi && (!whole || std::floor(d) == d);
}

// The count must match exactly, which is what lets the setters index v[0] to v[3] without looking
// at the size.
bool isNumbers(const json& v, size_t count, double lo, double hi, bool whole) {
    if (!v.is_array() || v.size() != count) return false;
    for (const json& n : v)
        if (!isNumberIn(n, lo, hi, whole)) return false;
    return true;
}

// The comparison is exact, case included: "wifi" passes and "WiFi" does not.
bool isOneOf(const json& v, std::initializer_list<const char*> names) {
    if (!v.is_string()) return false;
    for (const char* n : names)
        if (v.get_ref<const std::string&>() == n) return true;
    return false;
}

struct Field {
    const char* name;
    const char* expected;  // what the message says a value must be
    bool (*valid)(const json&);
    void (*apply)(const json&, DeviceProfile&);
};

// In the order they are applied: the screen first, as it resets the safe area.
const Field kFields[] = {
    {"screen", "[width, height], whole pixels from 1 to 8192",
     [](const json& v) { return isNumbers(v, 2, 1, kMaxScreenSide, true); },
     [](const json& v, DeviceProfile& p) { p.setScreen(v[0].get<int>(), v[1].get<int>()); }},
    {"safeArea", "[x, y, width, height], pixels from 0 to 8192",
     [](const json& v) { return isNumbers(v, 4, 0, kMaxScreenSide, false); },
     [](const json& v, DeviceProfile& p) {
         p.safeArea = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
     }},
    {"dpi", "a positive number",
     [](const json& v) { return isNumberIn(v, DBL_MIN, FLT_MAX, false); },
     [](const json& v, DeviceProfile& p) { p.dpi = v.get<float>(); }},
    {"platform", "a text", [](const json& v) { return v.is_string(); },
     [](const json& v, DeviceProfile& p) { p.platform = v.get<std::string>(); }},
    {"androidApiLevel", "a whole number from 1 to 1000",
     [](const json& v) { return isNumberIn(v, 1, 1000, true); },
     [](const json& v, DeviceProfile& p) { p.androidApiLevel = v.get<int>(); }},
    {"languageTag", "a text", [](const json& v) { return v.is_string(); },
     [](const json& v, DeviceProfile& p) { p.languageTag = v.get<std::string>(); }},
    {"countryCode", "a text", [](const json& v) { return v.is_string(); },
     [](const json& v, DeviceProfile& p) { p.countryCode = v.get<std::string>(); }},
    {"model", "a text", [](const json& v) { return v.is_string(); },
     [](const json& v, DeviceProfile& p) { p.model = v.get<std::string>(); }},
    {"orientation", "\"Portrait\", \"PortraitUpsideDown\", \"LandscapeLeft\" or \"LandscapeRight\"",
     [](const json& v) {
         return isOneOf(v, {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"});
     },
     [](const json& v, DeviceProfile& p) { p.orientation = v.get<std::string>(); }},
    {"reachability", "\"none\", \"wifi\" or \"carrier\"",
     [](const json& v) {
         return isOneOf(v, {"none", "wifi", "carrier"});
     },
     [](const json& v, DeviceProfile& p) { p.reachability = v.get<std::string>(); }},
    {"installedPackages", "a list of texts",
     [](const json& v) {
         if (!v.is_array()) return false;
         for (const json& name : v)
             if (!name.is_string()) return false;
         return true;
     },
     [](const json& v, DeviceProfile& p) {
         // Replaces the list instead of adding to it, so an empty array, which the check accepts,
         // leaves no packages.
         p.installedPackages = v.get<std::vector<std::string>>();
     }},
};

// Returns a pointer into the static table, or null for a name no row has.
const Field* fieldNamed(const std::string& name) {
    for (const Field& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

std::string applyProfile(const std::string& text, DeviceProfile& p) {
    std::string why;
    std::optional<json> parsed = engine::JsonReader::parse(text, why);
    if (!parsed) return why;
    const json& doc = *parsed;
    if (!doc.is_object()) return "expected a JSON object";
    // nlohmann::json keeps its keys sorted, so with several bad fields the alphabetically first is
    // reported, not the first one written.
    for (const auto& [key, value] : doc.items()) {
        const Field* f = fieldNamed(key);
        if (!f) return "unknown field " + inQuotes(key);
        if (!f->valid(value)) return inQuotes(key) + ": expected " + f->expected;
    }
    // Walks the table and not the document, so a safeArea written before screen is still applied
    // after it and survives the reset.
    for (const Field& f : kFields)
        if (doc.contains(f.name)) f.apply(doc[f.name], p);
    return {};
}

}  // namespace runner
