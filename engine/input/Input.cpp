/*
 * Turns raw finger and key reports into a snapshot for one frame. The setters only record raw
 * state; beginFrame compares it with the fingers held after the previous frame and gives each
 * touch its phase. The touch and button queries read that snapshot, so their answers hold until
 * the next beginFrame. The mouse position bypasses it and changes as soon as finger 0 is reported.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::setFinger(int fingerId, bool down, Vec2 position) {
    auto it = std::find_if(raw_.begin(), raw_.end(), [&](auto& f) { return f.id == fingerId; });
    if (it == raw_.end()) {
        raw_.push_back({fingerId, down, position});
    } else {
        it->down = down;
        it->position = position;
    }
    if (fingerId == 0) mouse_ = position;
}

void Input::cancelAll() {
    for (auto& f : raw_) {
        f.down = false;
        f.canceled = true;
    }
}

void Input::setKey(Key key, bool down) { rawKeys_[idx(key)] = down; }

void Input::beginFrame() {
    // The old keys must be saved before the raw ones overwrite them, or keyDown and keyUp would
    // never see a change.
    std::copy(std::begin(keys_), std::end(keys_), std::begin(prevKeys_));
    std::copy(std::begin(rawKeys_), std::end(rawKeys_), std::begin(keys_));
    touches_.clear();
    std::vector<Finger> stillHeld;
    // Fingers that were down: moved, stationary, or ended this frame.
    for (const Finger& h : held_) {
        auto it = std::find_if(raw_.begin(), raw_.end(), [&](auto& f) { return f.id == h.id; });
        const bool down = it != raw_.end() && it->down;
        const Vec2 pos = it != raw_.end() ? it->position : h.position;
        // A finger held at (10, 10) and now at (13, 10) gets a delta of (3, 0) and becomes Moved
        // below.
        Touch t{h.id, pos, pos - h.position, TouchPhase::Stationary};
        if (!down)
            t.phase = it != raw_.end() && it->canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (!(pos == h.position))
            t.phase = TouchPhase::Moved;
        touches_.push_back(t);
        if (down) stillHeld.push_back({h.id, true, pos});
    }
    // Fingers that landed since the last frame.
    for (const Finger& f : raw_) {
        // held_ still has the previous frame's fingers here, which is why it is replaced only
        // after this loop.
        const bool wasHeld =
            std::any_of(held_.begin(), held_.end(), [&](auto& h) { return h.id == f.id; });
        if (f.down && !wasHeld) {
            touches_.push_back({f.id, f.position, {0, 0}, TouchPhase::Began});
            stillHeld.push_back({f.id, true, f.position});
        }
    }
    held_ = std::move(stillHeld);
    // Lifted fingers go only after their end was reported above, so the same id can land again as
    // Began.
    std::erase_if(raw_, [](const Finger& f) { return !f.down; });
}

const Touch* Input::findFinger(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::mouseButton() const {
    const Touch* t = findFinger(0);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::mouseButtonDown() const {
    const Touch* t = findFinger(0);
    return t && t->phase == TouchPhase::Began;
}

bool Input::mouseButtonUp() const {
    const Touch* t = findFinger(0);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

}  // namespace engine
