#pragma once
// The command line of the desktop player: the runner's options (the same names and meanings,
// so a session recorded with one replays in the other) plus --headless. --scene is optional
// here: without it the player starts the app's scene flow. --screen also takes the names of
// the shapes the book is checked on.
#include <optional>
#include <string>
#include <vector>

#include "player/runner/RunnerOptions.h"

namespace player {

struct PlayerOptions {
    runner::RunnerOptions run;
    bool sceneGiven = false;
    bool headless = false;
};

struct ScreenPreset {
    const char* name;
    int width, height;
};
// "4:3" 1024x768, "16:9" 1280x720, "19.5:9" 2340x1080, "2.5:1" 2560x1024.
const std::vector<ScreenPreset>& screenPresets();

// Fills options from argv; on a bad argument returns the message naming it.
std::optional<std::string> parsePlayerArguments(const std::vector<std::string>& args,
                                                PlayerOptions& out);
std::string playerUsage();

}  // namespace player
