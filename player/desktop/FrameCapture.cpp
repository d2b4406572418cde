#include "player/desktop/FrameCapture.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/SceneRenderer.h"
#include "player/desktop/SdlCanvas.h"
#include "player/desktop/Window.h"

namespace player {

FrameCapture::~FrameCapture() {
    if (hooked_) engine::setScreenshotHook({});
}

std::optional<FrameCapture::Image> FrameCapture::render(engine::Engine& engine, int scale) {
    const Window::Size size{engine.device().screenWidth * scale,
                            engine.device().screenHeight * scale};
    std::string why;
    auto window = scale >= 1 ? Window::offscreen(size, why) : nullptr;
    if (!window) {
        engine::Log::error("player: " + (why.empty() ? "scale must be 1 or more" : why));
        return std::nullopt;
    }
    SdlCanvas canvas(window->renderer(), fonts_);
    canvas.setSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    canvas.begin();
    SceneRenderer::draw(engine, canvas, static_cast<float>(scale));
    return Image{size.width, size.height, window->pixels()};
}

void FrameCapture::installScreenshotHook() {
    hooked_ = true;
    engine::setScreenshotHook([this](engine::Engine& engine, const std::string& file, int scale) {
        const auto image = render(engine, scale);
        return image && engine::writePng(file, *image);
    });
}

}  // namespace player
