#pragma once
// Pictures of the engine's frame drawn offscreen by the scene renderer: for `screenshot FILE`
// (installed as the engine's screenshot hook, so headless runs write real pictures) and for
// tests that look at pixels.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

class FontBook;

class FrameCapture {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;  // rows from the top
        // The red, green, blue and alpha bytes of a pixel; x from the left, y from the top.
        const unsigned char* at(int x, int y) const {
            return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                          static_cast<size_t>(x)) *
                         4];
        }
    };

    explicit FrameCapture(FontBook& fonts) : fonts_(fonts) {}
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // The current frame at `scale` times the screen's resolution; none (logged) when it
    // cannot be drawn.
    std::optional<Image> render(engine::Engine& engine, int scale = 1);
    static bool writePng(const std::string& path, const Image& image);
    // Makes captureScreenshot draw with this capture until it goes.
    void installScreenshotHook();

private:
    FontBook& fonts_;
    bool hooked_ = false;
};

}  // namespace player
