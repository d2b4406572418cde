#include "player/desktop/FrameCapture.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/SceneRenderer.h"
#include "player/desktop/SdlCanvas.h"
#include "player/desktop/Window.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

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

bool FrameCapture::writePng(const std::string& path, const Image& image) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        engine::Log::error("screenshot: could not write " + path);
        return false;
    }
    return true;
}

void FrameCapture::installScreenshotHook() {
    hooked_ = true;
    engine::setScreenshotHook([this](engine::Engine& engine, const std::string& file, int scale) {
        const auto image = render(engine, scale);
        return image && writePng(file, *image);
    });
}

}  // namespace player
