/*
 * Keeps a table of named service addresses and checks values before they enter it. The constructor
 * fills it from the file, then lets the environment override entries; later changes come through
 * set, applyArgument, pointAllAt and clearAll. Names are looked up in canonical form, and single
 * values from the file or an override share one path through assign, which trims, validates and
 * stores. The overridden flag it leaves behind is what shields an entry from the two calls that
 * change the whole table.
 */
#include "engine/platform/ServiceHosts.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// The longest web address accepted, in bytes; host names have their own limit of 253.
constexpr std::size_t kMaxValue = 512;

// Folds the case of text alone, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A value for a message, cut to a readable length.
std::string inQuotes(std::string_view value) {
    return "\"" + std::string(value.substr(0, 200)) + "\"";
}

bool hostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// Characters of an address that cannot steer it elsewhere: no blanks, controls, quotes,
// backslashes, queries or fragments.
bool pathChar(char c) {
    // Bytes from 0x7f up are refused too, so a path with characters outside ASCII has to arrive
    // percent-encoded; the percent sign itself passes.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
    return std::string_view("\"'<>\\^`{|}?#").find(c) == std::string_view::npos;
}

}  // namespace

ServiceHosts::ServiceHosts(Engine& engine) {
    // The file comes first because it creates the entries: assign refuses a name that is not in
    // the table, so an override read earlier would be rejected as unknown.
    readFile(engine);
    readEnvironment();
}

std::string ServiceHosts::canonical(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '-') c = '_';
    }
    return out;
}

void ServiceHosts::readFile(Engine& engine) {
    std::string error;
    const nlohmann::json* doc = engine.resources().json(kConfigPath, &error);
    if (!doc || !doc->is_object()) {
        Log::error(std::string("ServiceHosts: ") + kConfigPath + ".json: " +
                   (doc ? "not a JSON object" : error) + "; no web service is reachable");
        return;
    }
    auto readSection = [&](const char* section, Kind kind, bool maker) {
        auto it = doc->find(section);
        if (it == doc->end()) return;
        if (!it->is_object()) {
            Log::error(std::string("ServiceHosts: \"") + section + "\" is not an object");
            return;
        }
        for (const auto& [name, value] : it->items()) {
            // The entry is made before its value is checked, so a name with a bad value is still
            // known and an override can fill it later.
            Entry& e = entries_[canonical(name)];
            e.kind = kind;
            e.maker = maker;
            if (!value.is_string()) {
                Log::error("ServiceHosts: \"" + name + "\" is not a text; left empty");
                continue;
            }
            if (auto why = assign(name, value.get<std::string>(), false))
                Log::error("ServiceHosts: " + *why);
        }
    };
    readSection("hosts", Kind::Web, true);
    readSection("ping_hosts", Kind::Ping, true);
    readSection("external", Kind::Web, false);
}

void ServiceHosts::readEnvironment() {
    for (char** env = ::environ; env && *env; ++env) {
        std::string name, value, why;
        const std::string_view var(*env);
        // Variables without the prefix, or with nothing between the prefix and the equals sign,
        // are passed over without a message.
        if (!var.starts_with(kEnvPrefix) ||
            !splitArgument(var.substr(std::strlen(kEnvPrefix)), name, value, why))
            continue;
        const std::string from = " (from " + std::string(kEnvPrefix) + name + ")";
        if (auto bad = set(name, value))
            Log::error("ServiceHosts: " + *bad + from);
        else
            Log::info("ServiceHosts: " + canonical(name) + " = " + value + from);
    }
}

std::optional<std::string> ServiceHosts::webBaseProblem(std::string_view v) {
    const std::string notWeb = "not an http or https address";
    std::size_t at = 0;
    if (startsWithNoCase(v, "http://"))
        at = 7;
    else if (startsWithNoCase(v, "https://"))
        at = 8;
    else
        return notWeb;
    if (v.size() > kMaxValue) return notWeb;
    // The authority: host name or IPv4, an optional port, no user part.
    std::size_t end = v.find('/', at);
    if (end == std::string_view::npos) end = v.size();
    std::string_view authority = v.substr(at, end - at);
    const std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (!isHostName(host)) return notWeb;
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        // At most five digits reach stoi, so it cannot overflow; 99999 gets through here and is
        // refused by the range check below.
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return notWeb;
        const int number = std::stoi(std::string(port));
        if (number < 1 || number > 65535)
            return "port " + std::string(port) + " is out of range (1-65535)";
    }
    // With no slash after the authority, end is the full length and the path is empty, which
    // passes.
    const std::string_view path = v.substr(end);
    if (!std::all_of(path.begin(), path.end(), pathChar)) return notWeb;
    return std::nullopt;
}

std::optional<std::string> ServiceHosts::valueProblem(Kind kind, std::string_view v) {
    if (v.empty()) return std::nullopt;  // no service
    if (kind == Kind::Web) return webBaseProblem(v);
    if (!isHostName(v)) return "not a host name";
    return std::nullopt;
}

bool ServiceHosts::isHostName(std::string_view v) {
    if (v.empty() || v.size() > 253 || v.front() == '.' || v.front() == '-') return false;
    return std::all_of(v.begin(), v.end(), hostChar);
}

std::optional<std::string> ServiceHosts::set(std::string_view name, std::string_view value) {
    return assign(name, value, true);
}

std::optional<std::string> ServiceHosts::assign(std::string_view name, std::string_view value,
                                                bool override) {
    auto it = entries_.find(canonical(name));
    if (it == entries_.end()) return "unknown service host \"" + std::string(name) + "\"";
    Entry& e = it->second;
    std::string v(value);
    // Trimming comes before the check, so a value made of nothing but slashes ends up empty and
    // means no service.
    if (e.kind == Kind::Web)
        while (!v.empty() && v.back() == '/') v.pop_back();
    // A refused value returns here, before anything is stored, so the entry keeps its earlier
    // value and flag.
    if (auto problem = valueProblem(e.kind, v))
        return it->first + ": " + inQuotes(value) + ": " + *problem;
    e.value = std::move(v);
    // Once set, the flag stays set. An override with an empty value counts as well, so pointAllAt
    // leaves that service switched off.
    e.overridden = e.overridden || override;
    return std::nullopt;
}

bool ServiceHosts::splitArgument(std::string_view text, std::string& name, std::string& value,
                                 std::string& why) {
    // Splits at the first equals sign, so a=b=c gives the name a and the value b=c. An empty value
    // is allowed.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        why = "expected NAME=ADDRESS, got " + inQuotes(text);
        return false;
    }
    name = std::string(text.substr(0, eq));
    value = std::string(text.substr(eq + 1));
    return true;
}

std::optional<std::string> ServiceHosts::applyArgument(std::string_view nameEqualsValue) {
    std::string name, value, why;
    if (!splitArgument(nameEqualsValue, name, value, why)) return why;
    return set(name, value);
}

std::optional<std::string> ServiceHosts::pointAllAt(std::string_view baseUrl) {
    std::string base(baseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    // An empty base is refused here, unlike an empty value given to set; clearAll is the call that
    // empties entries.
    if (auto problem = webBaseProblem(base)) return inQuotes(base) + ": " + *problem;
    const std::size_t at = base.find("://") + 3;
    // The host ends at the port or path, whichever comes first. With neither, the huge count that
    // results is cut by substr to the end of the text.
    const std::string host = base.substr(at, base.find_first_of(":/", at) - at);
    for (auto& [name, e] : entries_)
        if (e.maker && !e.overridden) e.value = e.kind == Kind::Web ? base : host;
    return std::nullopt;
}

void ServiceHosts::clearAll() {
    // Unlike pointAllAt, this also empties entries not served by the maker. The names stay in the
    // table, so has() still finds them and set can fill them again.
    for (auto& [name, e] : entries_)
        if (!e.overridden) e.value.clear();
}

bool ServiceHosts::has(std::string_view name) const {
    return entries_.find(canonical(name)) != entries_.end();
}

std::string ServiceHosts::address(std::string_view name) const {
    const std::string key = canonical(name);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.value;
    // The canonical key is remembered, so different spellings of one unknown name share a single
    // message. A known but empty entry has already returned without any.
    if (std::find(warnedUnknown_.begin(), warnedUnknown_.end(), key) == warnedUnknown_.end()) {
        warnedUnknown_.push_back(key);
        Log::error("ServiceHosts: no address is configured for \"" + key + "\"");
    }
    return {};
}

std::vector<std::string> ServiceHosts::names() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted and in canonical form.
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

}  // namespace engine
