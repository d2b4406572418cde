/*
 * Builds a renderer over either a desktop window or a plain surface, and lets the rest of the
 * class work with whichever exists. Both factories fill in a Window already held by a unique_ptr,
 * so a failure at any step returns null and the destructor releases what was made so far. A null
 * window_ marks the offscreen kind: presenting then does nothing, and pixels() reads the surface
 * directly instead of asking the renderer.
 */
#include "player/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace player {

namespace {
bool validSize(Window::Size s) {
    return s.width > 0 && s.height > 0 && s.width <= Window::kMaxSide &&
           s.height <= Window::kMaxSide;
}
std::string sizeText(Window::Size s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size screen, std::string& why) {
    if (!validSize(screen)) {
        why = "cannot show a " + sizeText(screen) + " screen";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // Set as soon as SDL has started, so the failure returns below also shut it down through the
    // destructor.
    w->videoStarted_ = true;
    // SDL picks its driver during the start above, so only now can the choice be checked. Any
    // non-empty setting counts as asking, and then a driver that shows nothing is accepted.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!driverShowsWindows() && !(asked && *asked)) {
        why = std::string("no display: SDL fell back to its ") + SDL_GetCurrentVideoDriver() +
              " driver";
        return nullptr;
    }
    Size size = screen;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Fits the screen into 90% of the usable desktop, keeping its shape and never enlarging
        // it. A 2000x1000 screen on a 1000x800 desktop gets k = min(1, 0.45, 0.72) = 0.45, so the
        // window opens at 900x450.
        const double k =
            std::min({1.0, usable.w * 0.9 / screen.width, usable.h * 0.9 / screen.height});
        size = {std::max(1, static_cast<int>(screen.width * k)),
                std::max(1, static_cast<int>(screen.height * k))};
    }
    // Textures take their filtering from this hint when they are created, so it comes before any
    // of them; "1" is linear and smooths scaled pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 200);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) {
        engine::Log::info(std::string("player: no accelerated renderer (") + SDL_GetError() +
                          "), drawing in software");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        why = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        engine::Log::info(std::string("player: drawing with SDL's ") + info.name +
                          " renderer in a " + std::to_string(size.width) + "x" +
                          std::to_string(size.height) + " window");
    // Needs the renderer, because it sets the logical size that scales drawing into the smaller or
    // resized window.
    w->setScreen(screen);
    return w;
}

std::unique_ptr<Window> Window::offscreen(Size size, std::string& why) {
    if (!validSize(size)) {
        why = "cannot draw a " + sizeText(size) + " picture";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (w->surface_) w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    // One check covers both steps, since the renderer stays null when the surface could not be
    // made.
    if (!w->renderer_) {
        why = std::string("cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    w->screen_ = size;
    return w;
}

bool Window::driverShowsWindows() {
    // Null until a video driver is started, which counts as showing nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

Window::~Window() {
    // The renderer goes before the surface or window it draws on, and SDL's video part last of
    // all.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

uint32_t Window::id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void Window::setScreen(Size screen) {
    // A bad size is ignored and the previous screen stays in force.
    if (!validSize(screen)) return;
    screen_ = screen;
    // The picture keeps its shape in the window; mouse positions come back in its pixels.
    if (window_) SDL_RenderSetLogicalSize(renderer_, screen.width, screen.height);
}

Window::Size Window::windowSize() const {
    if (!window_) return screen_;
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

void Window::present() {
    if (window_) SDL_RenderPresent(renderer_);
}

engine::RgbaImage Window::pixels() {
    engine::RgbaImage image;
    if (surface_) {
        image = {surface_->w, surface_->h, {}};
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        const auto* src = static_cast<const unsigned char*>(surface_->pixels);
        // Copied row by row because the surface may pad its rows, so its pitch can exceed width *
        // 4, while the image is tightly packed.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(&image.rgba[static_cast<size_t>(y) * image.width * 4],
                        src + static_cast<size_t>(y) * surface_->pitch,
                        static_cast<size_t>(image.width) * 4);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return image;
    }
    // On screen, call this before present(), as the back buffer's content is undefined afterwards.
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &image.width, &image.height) != 0)
        return {};
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // The logical size limits reading to the picture between the bars: lift it meanwhile.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          image.rgba.data(), image.width * 4);
    // Puts the logical size back before the result is checked, so a failed read does not leave
    // later drawing unscaled.
    setScreen(screen_);
    if (read != 0) {
        engine::Log::error(std::string("player: cannot read the window: ") + SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace player
