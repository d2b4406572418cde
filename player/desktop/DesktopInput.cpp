/*
 * Turns SDL mouse and key events into the engine's finger and key states. handle() converts
 * positions and passes them to press, move and release, which share the down and pinch flags and
 * hand the result on through fingers(). beginEvents() has to run before each frame's events,
 * because a release in the same batch as its press is held back until then.
 */
#include "player/desktop/DesktopInput.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"

namespace player {

using engine::Vec2;

Vec2 DesktopInput::toScreen(float x, float y) const {
    return {x, static_cast<float>(engine_.device().screenHeight) - y};
}

void DesktopInput::fingers() {
    engine::Input& in = engine_.input();
    in.setFinger(0, down_, mouse_);
    // A point reflection about the press: centre (100, 100) and mouse (130, 100) put finger 1 at
    // (70, 100).
    if (pinch_) in.setFinger(1, down_, centre_ * 2 - mouse_);
}

void DesktopInput::beginEvents() {
    // Cleared first, or release() below would put itself off again.
    pressedThisFrame_ = false;
    if (releaseLater_) {
        releaseLater_ = false;
        release();
    }
}

void DesktopInput::press(Vec2 at, bool pinch) {
    if (down_) return;  // a second button during a press changes nothing
    down_ = true;
    pressedThisFrame_ = true;
    pinch_ = pinch;
    mouse_ = centre_ = at;
    fingers();
    if (!pinch) {
        const float h = static_cast<float>(engine_.device().screenHeight);
        // The click goes out with y measured from the top, undoing the flip of toScreen: on a 600
        // pixel high screen, y 450 becomes 150.
        engine_.room<engine::ImmediateGui>().injectClick({at.x, h - at.y});
    }
}

void DesktopInput::move(Vec2 at) {
    mouse_ = at;
    if (down_) {
        fingers();
    } else {
        engine_.input().setFinger(0, false, mouse_);  // the hover position, as the mouse has one
    }
}

void DesktopInput::release() {
    if (!down_) return;
    if (pressedThisFrame_) {
        releaseLater_ = true;
        return;
    }
    down_ = false;
    // Sent while pinch_ is still set, so that finger 1 is lifted along with finger 0.
    fingers();
    pinch_ = false;
}

void DesktopInput::releaseAll() {
    // With both flags cleared, release() acts at once and nothing is left waiting for the next
    // frame.
    pressedThisFrame_ = releaseLater_ = false;
    release();
    engine_.input().cancelAll();
}

bool DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches; those are left unhandled.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
                press(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                      e.button.button == SDL_BUTTON_RIGHT || ctrl);
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                // Brings the fingers to their final position before they lift.
                move(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                release();
                return true;
            }
            return false;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            move(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    engine_.input().setKey(engine::Key::Back, down);
                    return true;
                case SDLK_k:
                    engine_.input().setKey(engine::Key::K, down);
                    return true;
                case SDLK_w:
                    engine_.input().setKey(engine::Key::W, down);
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

}  // namespace player
