#include "engine/platform/ServiceHosts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr std::size_t kMaxValue = 512;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool hostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// Characters of an address that cannot steer it elsewhere: no blanks, controls, quotes,
// backslashes, queries or fragments.
bool pathChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
    return std::string_view("\"'<>\\^`{|}?#").find(c) == std::string_view::npos;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

ServiceHosts& ServiceHosts::of(Engine& engine) { return engine.room<ServiceHosts>(); }

ServiceHosts::ServiceHosts(Engine& engine) {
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
            Entry& e = entries_[canonical(name)];
            e.kind = kind;
            e.maker = maker;
            if (!value.is_string()) {
                Log::error("ServiceHosts: \"" + name + "\" is not a text; left empty");
                continue;
            }
            if (auto why = set(name, value.get<std::string>())) Log::error("ServiceHosts: " + *why);
        }
    };
    readSection("hosts", Kind::Web, true);
    readSection("ping_hosts", Kind::Ping, true);
    readSection("external", Kind::Web, false);
}

void ServiceHosts::readEnvironment() {
    for (const auto& [name, entry] : entries_) {
        const std::string var = kEnvPrefix + upper(name);
        if (const char* value = std::getenv(var.c_str())) {
            if (auto why = set(name, value))
                Log::error("ServiceHosts: " + var + ": " + *why);
            else
                Log::info("ServiceHosts: " + name + " = " + value + " (from " + var + ")");
        }
    }
}

bool ServiceHosts::isWebBase(std::string_view v) {
    std::size_t at = 0;
    if (startsWithNoCase(v, "http://"))
        at = 7;
    else if (startsWithNoCase(v, "https://"))
        at = 8;
    else
        return false;
    if (v.size() > kMaxValue) return false;
    // The authority: host name or IPv4, an optional port, no user part.
    std::size_t end = v.find('/', at);
    if (end == std::string_view::npos) end = v.size();
    std::string_view authority = v.substr(at, end - at);
    const std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (!isHostName(host)) return false;
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    const std::string_view path = v.substr(end);
    return std::all_of(path.begin(), path.end(), pathChar);
}

bool ServiceHosts::isHostName(std::string_view v) {
    if (v.empty() || v.size() > 253 || v.front() == '.' || v.front() == '-') return false;
    return std::all_of(v.begin(), v.end(), hostChar);
}

std::optional<std::string> ServiceHosts::set(std::string_view name, std::string_view value) {
    auto it = entries_.find(canonical(name));
    if (it == entries_.end()) return "unknown service host \"" + std::string(name) + "\"";
    Entry& e = it->second;
    std::string v(value);
    if (e.kind == Kind::Web)
        while (!v.empty() && v.back() == '/') v.pop_back();
    const bool ok = v.empty() || (e.kind == Kind::Web ? isWebBase(v) : isHostName(v));
    if (!ok) {
        return "\"" + std::string(value.substr(0, 200)) + "\" is not " +
               (e.kind == Kind::Web ? "an http or https address" : "a host name") + " (for " +
               it->first + ")";
    }
    e.value = std::move(v);
    return std::nullopt;
}

bool ServiceHosts::splitArgument(std::string_view text, std::string& name, std::string& value,
                                 std::string& why) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        why = "expected NAME=ADDRESS, got \"" + std::string(text.substr(0, 200)) + "\"";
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
    if (!isWebBase(base)) return "\"" + base.substr(0, 200) + "\" is not an http or https address";
    const std::size_t at = base.find("://") + 3;
    const std::string host = base.substr(at, base.find_first_of(":/", at) - at);
    for (auto& [name, e] : entries_)
        if (e.maker) e.value = e.kind == Kind::Web ? base : host;
    return std::nullopt;
}

void ServiceHosts::clearAll() {
    for (auto& [name, e] : entries_) e.value.clear();
}

bool ServiceHosts::has(std::string_view name) const {
    return entries_.find(canonical(name)) != entries_.end();
}

std::string ServiceHosts::address(std::string_view name) const {
    const std::string key = canonical(name);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.value;
    if (std::find(warnedUnknown_.begin(), warnedUnknown_.end(), key) == warnedUnknown_.end()) {
        warnedUnknown_.push_back(key);
        Log::error("ServiceHosts: no address is configured for \"" + key + "\"");
    }
    return {};
}

std::vector<std::string> ServiceHosts::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

}  // namespace engine
