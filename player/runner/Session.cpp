/*
 * Turns parsed options into what a run needs: commands, a device, a data folder, a trace file and
 * service hosts. The set-up steps share no state of their own; each works on the options and the
 * objects passed in, and gives back nullopt on success or a message that names what failed. Two
 * results have to be handed on by the caller: the file from openTrace goes to closeTrace, and the
 * server from startServices goes to applyMakerFaults. An empty script, profile, data folder or
 * trace option counts as not given.
 */
#include "player/runner/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/resources/Resources.h"
#include "player/runner/Profile.h"
#include "player/runner/Quoted.h"
#include "player/runner/Script.h"
#include "tools/maker/EmbeddedServices.h"
#include "tools/maker/MakerServer.h"

namespace runner {

// Copies the raw bytes through a string stream. An empty file is a success with out set to "",
// while a file that does not open returns false and leaves out as it was.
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
        // applyProfile reports through a plain string in which empty means success, unlike the
        // optionals around it.
        if (auto bad = applyProfile(text, device); !bad.empty())
            return "--profile " + options.profile + ": " + bad;
    }
    // The explicit values come after the profile so that they win over it; either one can be given
    // without the other.
    if (options.screen) device.setScreen(options.screen->width, options.screen->height);
    if (options.dpi) device.dpi = *options.dpi;
    return std::nullopt;
}

std::optional<std::string> prepareDataFolder(const RunnerOptions& options) {
    if (options.dataDir.empty()) return std::nullopt;
    const std::string& dir = options.dataDir;
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        // Only a missing path is created, and only its last folder: for a/b without a, mkdir fails
        // and the message gives its reason. When stat failed for another cause, mkdir is not tried
        // and errno still holds stat's reason.
        if (errno != ENOENT || ::mkdir(dir.c_str(), 0700) != 0)
            return "--data: cannot create " + dir + " (" + std::strerror(errno) + ")";
    } else if (!S_ISDIR(st.st_mode)) {
        return "--data: " + dir + " is not a folder";
    }
    // Asked of a new folder as well as an old one. The execute permission is what lets files
    // inside a folder be reached.
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0)
        return "--data: cannot keep settings in " + dir + " (" + std::strerror(errno) + ")";
    return std::nullopt;
}

std::optional<std::string> openTrace(const RunnerOptions& options, engine::Engine& engine,
                                     std::FILE*& file) {
    // Cleared first, so that file is null, which closeTrace accepts, when no trace was asked for
    // or the open failed.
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
    // The trace lets go of the file before it is closed; otherwise a later trace line would be
    // written to a closed file.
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
    // These act on top of the base chosen above, so they have to come second. The first bad entry
    // ends the loop with the earlier ones already applied.
    for (const std::string& h : options.hosts)
        if (auto bad = hosts.applyArgument(h)) return "--host " + *bad;
    return std::nullopt;
}

std::string sceneLoadFailure(engine::Engine& engine, const std::string& scene) {
    const std::string failure = "cannot load scene " + inQuotes(scene);
    if (engine.resources().locate("scenes/" + scene + ".json"))
        return failure + " (the log says why)";
    std::vector<std::string> names;
    // With an error code, a content folder that has no "scenes" gives an empty range instead of an
    // exception, and the message then ends in "none".
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine.resources().contentDir() / "scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the message the same from run to run.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return failure + ": there is no such scene; the scenes are " + (list.empty() ? "none" : list);
}

void applyMakerFaults(const RunnerOptions& options, farmbook::tools::MakerServer* embedded) {
    if (!embedded) return;  // the options insist on --services embedded
    for (const auto& [path, fault] : options.makerFaults) embedded->setFault(path, fault);
}

}  // namespace runner
