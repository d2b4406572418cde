// farmbook-run: plays a scene headless from a script and writes the trace. The program (not the
// runner library) lends the runner the player's renderer for its pictures.
#include <iostream>
#include <string>
#include <vector>

#include "player/desktop/HeadlessRun.h"

int main(int argc, char** argv) {
    return player::runHeadless(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
