#pragma once
// The whole of farmbook-run: reads the arguments, the profile and the script, loads the scene,
// plays the script and writes the trace. Returns the exit status: 0 when the script ran to its
// end, 2 (with a message on err naming the argument or the script line) otherwise.
#include <ostream>
#include <string>
#include <vector>

namespace runner {

int runCommandLine(const std::vector<std::string>& args, std::ostream& err);

}  // namespace runner
