/*
 * Draws the engine's frame into an image. A picture at scale 1 comes from the window when it can
 * give one; otherwise the scene is drawn on an offscreen target, which is kept while the size
 * stays the same, and its pixels are read back. The screenshot hook goes through the same path and
 * writes the result as a PNG.
 */
#include "player/desktop/FrameCapture.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/SceneRenderer.h"
#include "player/desktop/SdlCanvas.h"
#include "player/desktop/Window.h"

namespace player {

FrameCapture::FrameCapture(FontBook& fonts) : fonts_(fonts) {}

FrameCapture::~FrameCapture() {
    // The hook holds a pointer to this object, so it must not outlive it.
    if (hooked_) engine::setScreenshotHook({});
}

std::optional<FrameCapture::Image> FrameCapture::render(engine::Engine& engine, int scale) {
    if (scale == 1 && windowPicture_)
        if (auto shown = windowPicture_()) return shown;
    if (scale < 1) {
        engine::Log::error("player: scale must be 1 or more");
        return std::nullopt;
    }
    const Window::Size size{engine.device().screenWidth * scale,
                            engine.device().screenHeight * scale};
    if (!target_ || !(target_->screen() == size)) {
        // The canvas draws through the old target's renderer, so it goes before that target is
        // replaced.
        canvas_.reset();
        std::string why;
        target_ = Window::offscreen(size, why);
        if (!target_) {
            engine::Log::error("player: " + why);
            return std::nullopt;
        }
        canvas_ = std::make_unique<SdlCanvas>(target_->renderer(), fonts_);
        canvas_->setSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    }
    canvas_->begin();
    SceneRenderer::draw(engine, *canvas_, static_cast<float>(scale));
    canvas_->endFrame();
    return target_->pixels();
}

void FrameCapture::installScreenshotHook() {
    hooked_ = true;
    engine::setScreenshotHook([this](engine::Engine& engine, const std::string& file, int scale) {
        const auto image = render(engine, scale);
        return image && engine::writePng(file, *image);
    });
}

}  // namespace player
