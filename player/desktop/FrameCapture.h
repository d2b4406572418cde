#pragma once
// Pictures of the engine's frame drawn offscreen by the scene renderer: for `screenshot FILE`
// (installed as the engine's screenshot hook, so headless runs write real pictures) and for
// tests that look at pixels.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace engine {
class Engine;
}

namespace player {

class FontBook;

class FrameCapture {
public:
    using Image = engine::RgbaImage;

    explicit FrameCapture(FontBook& fonts) : fonts_(fonts) {}
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // The current frame at `scale` times the screen's resolution; none (logged) when it
    // cannot be drawn.
    std::optional<Image> render(engine::Engine& engine, int scale = 1);
    // Makes captureScreenshot draw with this capture until it goes.
    void installScreenshotHook();

private:
    FontBook& fonts_;
    bool hooked_ = false;
};

}  // namespace player
