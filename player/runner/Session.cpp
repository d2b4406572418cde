#include "player/runner/Session.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "player/runner/Script.h"
#include "tools/maker/EmbeddedServices.h"

namespace runner {

bool readAll(const std::string& path, std::string& out) {
    std::ostringstream s;
    if (path == "-") {
        s << std::cin.rdbuf();
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        s << in.rdbuf();
    }
    out = s.str();
    return true;
}

std::string applyProfile(const std::string& text, engine::DeviceProfile& p) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "not a JSON object";
    try {
        if (doc.contains("screen")) p.setScreen(doc["screen"].at(0), doc["screen"].at(1));
        p.dpi = doc.value("dpi", p.dpi);
        if (doc.contains("safeArea")) {
            auto& s = doc["safeArea"];
            p.safeArea = {s.at(0), s.at(1), s.at(2), s.at(3)};
        }
        p.platform = doc.value("platform", p.platform);
        p.androidApiLevel = doc.value("androidApiLevel", p.androidApiLevel);
        p.languageTag = doc.value("languageTag", p.languageTag);
        p.countryCode = doc.value("countryCode", p.countryCode);
        p.model = doc.value("model", p.model);
        p.orientation = doc.value("orientation", p.orientation);
        p.reachability = doc.value("reachability", p.reachability);
        p.installedPackages = doc.value("installedPackages", p.installedPackages);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::optional<std::string> readScript(const RunnerOptions& options, Script& out) {
    if (options.script.empty()) return std::nullopt;
    std::string text;
    if (!readAll(options.script, text)) return "--script: cannot read " + options.script;
    if (auto bad = Script::parse(text, out)) return "script " + *bad;
    return std::nullopt;
}

std::optional<std::string> setUpDevice(const RunnerOptions& options,
                                       engine::DeviceProfile& device) {
    if (!options.profile.empty()) {
        std::string text;
        if (!readAll(options.profile, text)) return "--profile: cannot read " + options.profile;
        if (auto bad = applyProfile(text, device); !bad.empty())
            return "--profile " + options.profile + ": " + bad;
    }
    if (options.profile.empty() || options.screenWidth != 1024 || options.screenHeight != 768)
        device.setScreen(options.screenWidth, options.screenHeight);
    if (options.dpi) device.dpi = *options.dpi;
    return std::nullopt;
}

std::optional<std::string> openTrace(const RunnerOptions& options, engine::Engine& engine,
                                     std::FILE*& file) {
    file = nullptr;
    if (options.trace == "-") {
        file = stdout;
    } else if (!options.trace.empty()) {
        file = std::fopen(options.trace.c_str(), "w");
        if (!file) return "--trace: cannot write " + options.trace;
    }
    engine.trace().setFile(file);
    engine::Log::setEchoLevel(engine::LogLevel::Warning);
    if (file == stdout) engine::Log::setEcho(false);
    return std::nullopt;
}

void closeTrace(engine::Engine& engine, std::FILE* file) {
    engine.trace().setFile(nullptr);
    if (file) std::fflush(file);
    if (file && file != stdout) std::fclose(file);
}

std::optional<std::string> startServices(const RunnerOptions& options, engine::Engine& engine,
                                         std::unique_ptr<farmbook::tools::MakerServer>& embedded) {
    engine::ServiceHosts& hosts = engine.room<engine::ServiceHosts>();
    if (options.services == "embedded") {
        embedded = farmbook::tools::startEmbeddedServices(engine);
        if (!embedded) return "--services embedded: the maker server did not start";
    } else if (options.services == "none") {
        hosts.clearAll();
    } else if (auto bad = hosts.pointAllAt(options.services)) {
        return "--services: " + *bad;
    }
    for (const std::string& h : options.hosts)
        if (auto bad = hosts.applyArgument(h)) return "--host " + *bad;
    return std::nullopt;
}

}  // namespace runner
