#pragma once
// The whole of farmbook-run: reads the arguments, the profile and the script, loads the scene,
// plays the script, quits the app and writes the trace. Screenshots need a renderer installed
// as the engine's screenshot hook (player/desktop/HeadlessRun.h does). Returns the exit status: 0
// when the script ran to its end, 2 (with a message on err naming the argument or the script line)
// otherwise.
#include <ostream>
#include <string>
#include <vector>

namespace runner {

int runCommandLine(const std::vector<std::string>& args, std::ostream& err);

}  // namespace runner
