#pragma once
// farmbook-run: the runner's command line (player/runner/CommandLine.h) with its screenshots
// drawn by the player's scene renderer offscreen, as the headless player draws them; no display
// is needed.
#include <ostream>
#include <string>
#include <vector>

namespace player {

int runHeadless(const std::vector<std::string>& args, std::ostream& err);

}  // namespace player
