#pragma once
// Pictures of the engine's frame drawn by the scene renderer, offscreen or in the player's window:
// for `screenshot FILE` (installed as the engine's screenshot hook, so headless runs write real
// pictures) and for tests that look at pixels.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace engine {
class Engine;
}

namespace player {

class FontBook;
class SdlCanvas;
class Window;

class FrameCapture {
public:
    using Image = engine::RgbaImage;

    explicit FrameCapture(FontBook& fonts);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // The current frame at `scale` times the screen's resolution; none (logged) when it
    // cannot be drawn.
    std::optional<Image> render(engine::Engine& engine, int scale = 1);
    // Makes captureScreenshot draw with this capture until it goes.
    void installScreenshotHook();
    // In a window, a picture at scale 1 is what the window shows, at its size: `windowPicture`
    // draws the current frame there and reads it back (none when the window shows nothing, as
    // when minimised: the picture is then drawn offscreen).
    void followWindow(std::function<std::optional<Image>()> windowPicture) {
        windowPicture_ = std::move(windowPicture);
    }

private:
    FontBook& fonts_;
    std::function<std::optional<Image>()> windowPicture_;
    // The offscreen picture and its canvas, kept for the next one of the same size (the canvas
    // keeps the texts it has drawn).
    std::unique_ptr<Window> target_;
    std::unique_ptr<SdlCanvas> canvas_;
    bool hooked_ = false;
};

}  // namespace player
