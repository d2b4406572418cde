#pragma once
// The command line of the headless runner.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/maker/MakerFault.h"

namespace runner {

struct RunnerOptions {
    struct Size {
        int width = 0, height = 0;
    };

    std::string scene = "SplashScene";  // the app's first scene, so a script walks it all
    std::optional<Size> screen;         // none: the profile's, else the device's 1024x768
    std::optional<float> dpi;
    uint64_t seed = 1;
    std::string profile;
    std::string script;  // "-" for standard input; empty: no script
    std::string trace;   // "-" for standard output; empty: no trace
    std::string dataDir;
    std::string services = "none";
    std::vector<std::string> hosts;  // --host NAME=ADDRESS, in order
    // --maker-fault PATH=KIND, in order: how the embedded maker service answers that path.
    std::vector<std::pair<std::string, farmbook::tools::MakerFault>> makerFaults;
    bool realtime = false;  // --realtime: frames paced to the wall clock
};

// Fills options from argv; on a bad argument returns the message naming it.
std::optional<std::string> parseArguments(const std::vector<std::string>& args, RunnerOptions& out);

}  // namespace runner
