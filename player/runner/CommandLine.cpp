#include "player/runner/CommandLine.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/storage/SettingsStore.h"
#include "player/runner/Runner.h"
#include "player/runner/RunnerOptions.h"
#include "player/runner/Script.h"
#include "tools/maker/EmbeddedServices.h"

namespace runner {

namespace {

int usage(std::ostream& err, const std::string& message) {
    err << "farmbook-run: " << message << "\n"
        << "usage: farmbook-run --scene NAME [--screen WxH] [--dpi N] [--seed N] "
           "[--profile FILE]\n"
           "                    [--script FILE|-] [--trace FILE|-] [--data DIR] "
           "[--services none|embedded|URL]\n"
           "                    [--host NAME=ADDRESS]...\n";
    return 2;
}

bool readAll(const std::string& path, std::string& out) {
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        out = s.str();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Reads a device profile document; returns an error text, empty when fine.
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

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& err) {
    RunnerOptions options;
    if (auto bad = parseArguments(args, options)) return usage(err, *bad);

    Script script;
    if (!options.script.empty()) {
        std::string text;
        if (!readAll(options.script, text))
            return usage(err, "--script: cannot read " + options.script);
        if (auto bad = Script::parse(text, script)) return usage(err, "script " + *bad);
    }

    std::unique_ptr<farmbook::tools::MakerServer> embedded;  // outlives the engine that calls it
    engine::Engine engine(engine::Engine::Options{{}, options.seed});
    engine::DeviceProfile& device = engine.device();
    if (!options.profile.empty()) {
        std::string text;
        if (!readAll(options.profile, text))
            return usage(err, "--profile: cannot read " + options.profile);
        if (auto bad = applyProfile(text, device); !bad.empty())
            return usage(err, "--profile " + options.profile + ": " + bad);
    }
    if (options.profile.empty() || options.screenWidth != 1024 || options.screenHeight != 768)
        device.setScreen(options.screenWidth, options.screenHeight);
    if (options.dpi) device.dpi = *options.dpi;

    std::FILE* traceFile = nullptr;
    if (options.trace == "-") {
        traceFile = stdout;
    } else if (!options.trace.empty()) {
        traceFile = std::fopen(options.trace.c_str(), "w");
        if (!traceFile) return usage(err, "--trace: cannot write " + options.trace);
    }
    engine.trace().setFile(traceFile);
    engine::Log::setEchoLevel(engine::LogLevel::Warning);
    if (traceFile == stdout) engine::Log::setEcho(false);  // the trace carries the log lines
    auto closeTrace = [&] {
        engine.trace().setFile(nullptr);
        if (traceFile) std::fflush(traceFile);
        if (traceFile && traceFile != stdout) std::fclose(traceFile);
    };

    engine::ServiceHosts& hosts = engine::ServiceHosts::of(engine);
    if (options.services == "embedded") {
        embedded = farmbook::tools::startEmbeddedServices(engine);
        if (!embedded) {
            closeTrace();
            return usage(err, "--services embedded: the maker server did not start");
        }
    } else if (options.services == "none") {
        hosts.clearAll();  // nothing leaves the machine
    } else if (auto bad = hosts.pointAllAt(options.services)) {
        closeTrace();
        return usage(err, "--services: " + *bad);
    }
    for (const std::string& h : options.hosts)
        if (auto bad = hosts.applyArgument(h)) {
            closeTrace();
            return usage(err, "--host " + *bad);
        }

    Brightfold::startApp(engine, {options.dataDir});
    if (!engine.loadSceneNow(options.scene)) {
        closeTrace();
        err << "farmbook-run: cannot load scene \"" << options.scene << "\"\n";
        return 2;
    }
    Runner runner(engine);
    const auto failed = runner.run(script);
    engine.settings().save();
    closeTrace();
    if (failed) {
        err << "farmbook-run: script " << *failed << "\n";
        return 2;
    }
    return 0;
}

}  // namespace runner
