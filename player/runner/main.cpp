// farmbook-run: plays a scene headless from a script and writes the trace.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "player/runner/RunnerOptions.h"
#include "player/runner/Script.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

int usage(const std::string& message) {
    std::fprintf(stderr, "farmbook-run: %s\n", message.c_str());
    std::fprintf(stderr,
                 "usage: farmbook-run --scene NAME [--screen WxH] [--dpi N] [--seed N] "
                 "[--profile FILE]\n"
                 "                    [--script FILE|-] [--trace FILE|-] [--data DIR] "
                 "[--services none|embedded|URL]\n");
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

int main(int argc, char** argv) {
    runner::RunnerOptions options;
    if (auto err = runner::parseArguments(std::vector<std::string>(argv + 1, argv + argc), options))
        return usage(*err);

    runner::Script script;
    if (!options.script.empty()) {
        std::string text;
        if (!readAll(options.script, text)) return usage("--script: cannot read " + options.script);
        if (auto err = runner::Script::parse(text, script)) return usage("script " + *err);
    }

    engine::Engine engine(engine::Engine::Options{{}, options.seed});
    engine::DeviceProfile& device = engine.device();
    if (!options.profile.empty()) {
        std::string text;
        if (!readAll(options.profile, text)) return usage("--profile: cannot read " + options.profile);
        if (auto err = applyProfile(text, device); !err.empty())
            return usage("--profile " + options.profile + ": " + err);
    }
    if (options.profile.empty() || options.screenWidth != 1024 || options.screenHeight != 768)
        device.setScreen(options.screenWidth, options.screenHeight);
    if (options.dpi) device.dpi = *options.dpi;

    std::FILE* traceFile = nullptr;
    if (options.trace == "-") {
        traceFile = stdout;
    } else if (!options.trace.empty()) {
        traceFile = std::fopen(options.trace.c_str(), "w");
        if (!traceFile) return usage("--trace: cannot write " + options.trace);
    }
    engine.trace().setFile(traceFile);
    engine::Log::setEchoLevel(engine::LogLevel::Warning);
    if (traceFile == stdout) engine::Log::setEcho(false);  // the trace carries the log lines

    Brightfold::startApp(engine, {options.dataDir});
    if (!engine.loadSceneNow(options.scene)) {
        std::fprintf(stderr, "farmbook-run: cannot load scene \"%s\"\n", options.scene.c_str());
        return 2;
    }
    for (const runner::Command& c : script.commands) {
        if (c.verb == "wait") {
            const int n = static_cast<int>(std::stod(c.args[0]) * 60 + 0.5);
            for (int i = 0; i < n; ++i) engine.tick(kFrame);
        } else if (c.verb == "frames") {
            for (int i = 0, n = std::stoi(c.args[0]); i < n; ++i) engine.tick(kFrame);
        } else if (c.verb == "set") {
            engine.settings().setString(c.args[0], c.args[1]);
        } else if (c.verb == "seti") {
            engine.settings().setInt(c.args[0], std::stoi(c.args[1]));
        }
    }
    engine.settings().save();
    std::fflush(traceFile);
    if (traceFile && traceFile != stdout) std::fclose(traceFile);
    return 0;
}
