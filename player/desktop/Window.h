#pragma once
// Where the player draws: a desktop window with its renderer, or an offscreen picture drawn by
// SDL's software renderer on a plain surface (no video driver, no display needed). Drawing is
// always in the pixels of the screen the engine plays on; a window shows that picture scaled
// into itself, with bars where the shapes differ.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace player {

class Window {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    static constexpr int kMaxSide = 8192;

    // A resizable desktop window showing a screen of `screen` pixels; it opens smaller when the
    // display is smaller. Null, with why, when there is no display, including when SDL falls
    // back to a driver that shows nothing (unless SDL_VIDEODRIVER asks for it).
    static std::unique_ptr<Window> open(const std::string& title, Size screen, std::string& why);
    // Whether SDL's video driver, once started, shows windows to anyone: not its "offscreen"
    // and "dummy" drivers.
    static bool driverShowsWindows();
    // An offscreen picture of `size` pixels. Null, with why, for a bad size.
    static std::unique_ptr<Window> offscreen(Size size, std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool onScreen() const { return window_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    uint32_t id() const;
    // The screen the picture shows; drawing is in its pixels.
    void setScreen(Size screen);
    Size screen() const { return screen_; }
    // The window's own size (offscreen: the picture's).
    Size windowSize() const;
    void present();
    // What was drawn since the last present: offscreen the picture; on screen the whole window
    // at its size in pixels, bars included. Empty when it cannot be read.
    engine::RgbaImage pixels();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size screen_;
    bool videoStarted_ = false;
};

}  // namespace player
