#pragma once
// Screenshots of the engine's screen as PNG files. The player installs a capture hook that draws
// the real picture; without one the file holds the cameras' background colours in their
// viewports only (the art is the player's), which is enough to check framing headless.
// A relative file name is written below the screenshot folder; a name that could leave it is
// refused. Every attempt goes to the trace as "screenshot" (file, scale, ok).
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Engine;

using ScreenshotHook = std::function<bool(Engine&, const std::string& file, int scale)>;

// Writes the screen at `scale` times its resolution; false (logged) when nothing was written.
bool captureScreenshot(Engine& engine, const std::string& file, int scale = 1);
void setScreenshotHook(ScreenshotHook hook);  // empty: back to the backgrounds-only picture
// Whether a hook draws the pictures (else they hold the backgrounds only).
bool hasScreenshotHook();
// Where relative screenshot names go; the working folder until set.
void setScreenshotFolder(std::filesystem::path folder);
const std::filesystem::path& screenshotFolder();

}  // namespace engine
