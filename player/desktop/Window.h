#pragma once
// Where the player draws: a desktop window with its renderer, or an offscreen picture drawn by
// SDL's software renderer on a plain surface (no video driver, no display needed). Drawing is
// always in the pixels of the screen the engine plays on; a window shows that picture scaled
// into itself, with bars where the shapes differ.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // display is smaller. Null, with why, when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, Size screen, std::string& why);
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
    // Offscreen only: the picture, RGBA rows from the top. Empty on screen.
    std::vector<unsigned char> pixels() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size screen_;
    bool videoStarted_ = false;
};

}  // namespace player
