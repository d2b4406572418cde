// farmbook-run: plays a scene headless from a script and writes the trace.
#include <iostream>
#include <string>
#include <vector>

#include "player/runner/CommandLine.h"

int main(int argc, char** argv) {
    return runner::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
