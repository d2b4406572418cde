#pragma once
// Plays a runner script on a scene of the app's content and reads back its trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/runner/CommandLine.h"

namespace menu_testing {

inline std::vector<std::string> play(const std::string& scene, const std::string& script,
                                     std::vector<std::string> extra = {}) {
    const auto base =
        std::filesystem::temp_directory_path() / ("farmbook-menu-" + std::to_string(getpid()));
    const std::string scriptFile = base.string() + ".script", traceFile = base.string() + ".trace";
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args{"--scene", scene, "--script", scriptFile, "--trace", traceFile};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream err;
    EXPECT_EQ(runner::runCommandLine(args, err), 0) << err.str();
    std::ifstream in(traceFile);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::filesystem::remove(scriptFile);
    std::filesystem::remove(traceFile);
    return lines;
}

// The index of the first line at or after `from` holding every fragment, or -1.
inline int find(const std::vector<std::string>& lines, const std::vector<std::string>& fragments,
                int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i) {
        bool all = true;
        for (const auto& f : fragments)
            all = all && lines[static_cast<size_t>(i)].find(f) != std::string::npos;
        if (all) return i;
    }
    return -1;
}

}  // namespace menu_testing
