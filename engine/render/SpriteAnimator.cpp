/*
 * Plays lists of sprite names as animation and reads those lists from JSON. play picks a clip and
 * resets the clock; update turns the elapsed time into a frame number; showFrame writes that
 * frame's name into the Sprite2D beside it. The clip is held as an index into the public clip
 * list, so currentClip checks the range on each use, in case the list has shrunk.
 */
#include "engine/render/SpriteAnimator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite2D.h"

namespace engine {

using nlohmann::json;

// Returns an empty text on success, else the reason. The old list is cleared first, so after an
// error it holds just the clips before the bad one.
std::string readField(const json& v, std::vector<SpriteAnimationClip>& out) {
    if (!v.is_array()) return "expected an array of clips";
    out.clear();
    for (auto& e : v) {
        if (!e.is_object()) return "a clip must be an object";
        SpriteAnimationClip c;
        for (auto& [key, value] : e.items()) {
            std::string err;
            if (key == "name")
                err = readField(value, c.name);
            else if (key == "frames")
                err = readField(value, c.frames);
            else if (key == "fps")
                err = readField(value, c.fps);
            else if (key == "loop")
                err = readField(value, c.loop);
            else
                err = "unknown clip field";
            if (!err.empty()) return "clip field \"" + key + "\": " + err;
        }
        if (c.name.empty()) return "a clip needs a name";
        // The frame number is time multiplied by fps, so a rate of 0 would never leave the first
        // frame and a negative one would give negative frames.
        if (c.fps <= 0) return "clip \"" + c.name + "\": fps must be above 0";
        out.push_back(std::move(c));
    }
    return {};
}

void SpriteAnimator::start() {
    // The playing check keeps a clip that another script started before this call.
    if (playAutomatically && !defaultClip.empty() && !playing_) play(defaultClip);
}

const SpriteAnimationClip* SpriteAnimator::clip(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

const SpriteAnimationClip* SpriteAnimator::currentClip() const {
    return current_ >= 0 && current_ < static_cast<int>(clips.size())
               ? &clips[static_cast<size_t>(current_)]
               : nullptr;
}

bool SpriteAnimator::isPlaying(std::string_view name) const {
    const SpriteAnimationClip* c = currentClip();
    return playing_ && c && c->name == name;
}

bool SpriteAnimator::play(std::string_view clipName) {
    const SpriteAnimationClip* c = clip(clipName);
    if (!c) {
        Log::warning(gameObject().path() + ": SpriteAnimator: no clip \"" + std::string(clipName) +
                     "\"");
        return false;
    }
    current_ = static_cast<int>(c - clips.data());
    time_ = 0;
    // A clip without frames counts as started but not as playing, so update does not go on to take
    // a remainder by a frame count of 0.
    playing_ = !c->frames.empty();
    showFrame(0);
    if (Engine* e = engine())
        e->trace().event("sprite_clip").str("obj", name()).str("clip", c->name).end();
    return true;
}

void SpriteAnimator::update() {
    const SpriteAnimationClip* c = currentClip();
    Engine* e = engine();
    if (!playing_ || !c || !e) return;
    time_ += e->deltaTime();
    const int count = static_cast<int>(c->frames.size());
    // At 12 fps, 0.3 seconds give 3.6 and so step 3; a looping clip of two frames then shows frame
    // 1.
    const int step = static_cast<int>(std::floor(time_ * c->fps));
    if (c->loop) {
        showFrame(step % count);
        return;
    }
    if (step < count) {
        showFrame(step);
        return;
    }
    // A long frame time can jump over the last frames, so the final one is set explicitly.
    showFrame(count - 1);
    // Cleared before the handler runs, so a handler that calls play leaves the new clip playing.
    playing_ = false;
    const std::string done = c->name;  // the handler may change the clip list
    if (onCompleted) onCompleted(*this, done);
}

void SpriteAnimator::showFrame(int frame) {
    const SpriteAnimationClip* c = currentClip();
    // Recorded even when there is no such frame or no Sprite2D to show it; currentFrameName checks
    // the range again.
    frame_ = frame;
    if (!c || frame < 0 || frame >= static_cast<int>(c->frames.size())) return;
    if (Sprite2D* s = gameObject().getComponent<Sprite2D>())
        s->spriteName = c->frames[static_cast<size_t>(frame)];
}

std::string SpriteAnimator::currentFrameName() const {
    const SpriteAnimationClip* c = currentClip();
    if (c && frame_ >= 0 && frame_ < static_cast<int>(c->frames.size()))
        return c->frames[static_cast<size_t>(frame_)];
    const Sprite2D* s = gameObject().getComponent<Sprite2D>();
    return s ? s->spriteName : std::string();
}

}  // namespace engine
