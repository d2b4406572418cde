#pragma once
// Touches, the mouse and keys for one frame. The platform (the player's window, the runner's
// script) reports raw finger and key states; beginFrame() turns them into this frame's touches
// with phases and the "went down" tests. The mouse is finger 0.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin at the bottom left
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, K, W, Count };  // Back is Escape on the desktop

class Input {
public:
    // Raw state from the platform, applied at the next beginFrame().
    void setFinger(int fingerId, bool down, Vec2 position);
    void cancelAll();
    void setKey(Key key, bool down);

    // The engine calls this once a frame, first thing.
    void beginFrame();

    // This frame's touches, ordered by when each finger landed. Ended and canceled touches are
    // reported for the one frame in which they end.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const Touch* findFinger(int fingerId) const;

    // Finger 0 seen as a mouse button.
    bool mouseButton() const;
    bool mouseButtonDown() const;
    bool mouseButtonUp() const;
    Vec2 mousePosition() const { return mouse_; }

    bool key(Key k) const { return keys_[idx(k)]; }
    bool keyDown(Key k) const { return keys_[idx(k)] && !prevKeys_[idx(k)]; }
    bool keyUp(Key k) const { return !keys_[idx(k)] && prevKeys_[idx(k)]; }

private:
    struct Finger {
        int id;
        bool down;
        Vec2 position;
        bool canceled = false;
    };
    static int idx(Key k) { return static_cast<int>(k); }

    std::vector<Finger> raw_;  // what the platform says now
    std::vector<Touch> touches_;
    std::vector<Finger> held_;  // fingers down after the last beginFrame, in landing order
    Vec2 mouse_;
    bool rawKeys_[static_cast<int>(Key::Count)] = {};
    bool keys_[static_cast<int>(Key::Count)] = {};
    bool prevKeys_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
