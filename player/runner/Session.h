#pragma once
// The set-up farmbook-run and the desktop player share, so a session recorded with one replays
// in the other: the script, the device, the trace file and the services, all from the same
// options. Each step returns the message for the program's usage text when it cannot go on.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "player/runner/RunnerOptions.h"

namespace engine {
class Engine;
struct DeviceProfile;
}  // namespace engine

namespace farmbook::tools {
class MakerServer;
}

namespace runner {

struct Script;

// The whole of a file, or of standard input for "-"; false when it cannot be read.
bool readAll(const std::string& path, std::string& out);

// Parses --script into out (left empty without one).
std::optional<std::string> readScript(const RunnerOptions& options, Script& out);

// The device the engine plays on: --profile (Profile.h) over the default device, then --screen
// and --dpi over it.
std::optional<std::string> setUpDevice(const RunnerOptions& options, engine::DeviceProfile& device);

// --data: a folder that is missing is made (for its owner only); one that cannot be made, is
// not a folder or cannot be written is refused, so stored settings are never silently lost.
std::optional<std::string> prepareDataFolder(const RunnerOptions& options);

// Opens --trace ("-" is standard output) and hands it to the engine's trace; log lines echo
// from warnings up, and not at all when the trace goes to standard output (it carries them).
std::optional<std::string> openTrace(const RunnerOptions& options, engine::Engine& engine,
                                     std::FILE*& file);
// Takes the file from the trace again, flushes it and closes it (standard output stays open).
void closeTrace(engine::Engine& engine, std::FILE* file);

// --services: "none" empties every host (nothing leaves the machine), "embedded" serves the
// maker's documents on loopback (embedded keeps the server: it must outlive the engine), an
// address points every host there; the --host entries follow.
std::optional<std::string> startServices(const RunnerOptions& options, engine::Engine& engine,
                                         std::unique_ptr<farmbook::tools::MakerServer>& embedded);

// Why the scene did not load, for the usage text: a name that is no scene lists those there are.
std::string sceneLoadFailure(engine::Engine& engine, const std::string& scene);

// --maker-fault: the embedded maker service (null without one) answers each path with its fault.
void applyMakerFaults(const RunnerOptions& options, farmbook::tools::MakerServer* embedded);

}  // namespace runner
