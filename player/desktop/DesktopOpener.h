#pragma once
// Opens web addresses in the desktop's browser through xdg-open. Only http and https addresses
// go out (no store app on the desktop); the program runs detached from an argument vector, never
// through a shell, with stdin on /dev/null, and the player does not wait for it.
//
//   player::installDesktopOpener(engine);   // engine.room<Browser>().openURL(...) now opens
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

// Runs argv[0] (looked up in PATH) with argv; true when the program was started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

// The real launcher: fork/execvp, detached so no child is left to reap; failures to start are
// logged and reported.
bool launchDetached(const std::vector<std::string>& argv);

// True when an http(s) address was handed to the launcher and it started.
bool openInDesktopBrowser(const std::string& url, const Launcher& launch = launchDetached);

// Makes openInDesktopBrowser the engine's browser handler.
void installDesktopOpener(engine::Engine& engine, Launcher launch = launchDetached);

}  // namespace player
