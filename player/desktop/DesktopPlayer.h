#pragma once
// The whole of the desktop player: reads the arguments (the runner's, plus --headless), makes
// the engine and the window (or none: headless when asked, or when there is no display), starts
// the app at the given scene or at the start of its scene flow, and plays:
//  - live, in the window: wall-clock real time, frames paced to the engine's target rate, each
//    frame's time the measured length of the last one (at most 0.1 s);
//  - a script in the window: the runner steps it at 60 frames a second and the window shows
//    every frame at that pace (`screenshot` takes what the window shows); when it ends the
//    window goes on live;
//  - a script headless: exactly the runner's frames and timing (traces match), with
//    `screenshot` drawing the picture offscreen;
//  - headless without a script: live frames until the app quits or the process is interrupted.
// However the session ends (the window closed, the script's end, a signal), the app quits.
// Returns the exit status: 0, or 2 with a message on err (bad argument, missing scene, a script
// line that cannot run).
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

struct DesktopServices {
    // Called once the engine exists, before the app starts, when the player has a window: the
    // place to hand the engine the desktop's sound device and browser.
    std::function<void(engine::Engine&)> attach;
};

int runPlayer(const std::vector<std::string>& args, std::ostream& err,
              const DesktopServices& services = {});

}  // namespace player
