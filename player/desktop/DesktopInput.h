#pragma once
// The desktop's mouse and keys as the engine's touches and keys. The left button is finger 0.
// The right button (or ctrl with the left) is a pinch: finger 0 follows the mouse and finger 1
// is its mirror image about the point where the press began, so dragging away spreads the two
// fingers and dragging back brings them together. Escape is the back key; K and W are the
// developer keys. Mouse positions are the renderer's (top left), turned to screen pixels
// (bottom left) with the engine's screen height.
#include "engine/core/Math.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace player {

class DesktopInput {
public:
    explicit DesktopInput(engine::Engine& engine) : engine_(engine) {}

    // Call before the events of each frame: a press and release that came between the same two
    // frames (a quick tap on a touchpad) is released only now, so the engine still sees it.
    void beginEvents();
    // Applies one event; true when it was one of the mouse or key events above.
    bool handle(const SDL_Event& event);
    // Lifts every finger (the window lost the focus mid-press).
    void releaseAll();

private:
    engine::Vec2 toScreen(float x, float y) const;
    void press(engine::Vec2 at, bool pinch);
    void move(engine::Vec2 at);
    void release();
    void fingers();

    engine::Engine& engine_;
    bool down_ = false;
    bool pinch_ = false;
    bool pressedThisFrame_ = false;
    bool releaseLater_ = false;
    engine::Vec2 mouse_;
    engine::Vec2 centre_;  // of the pinch
};

}  // namespace player
