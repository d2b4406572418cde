/*
 * Runs a clock for one named clip and draws nothing itself. play() fixes the length and restarts
 * the clock, update() adds the frame's time, and at the end the clock either wraps or halts.
 * stop() leaves the time where it stood and traces no end.
 */
#include "engine/render/AnimationComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

void AnimationComponent::start() {
    // A clip already started by an earlier play() is not restarted.
    if (playAutomatically && !playing_) play();
}

float AnimationComponent::clipLength() const {
    if (length > 0) return length;
    Engine* e = engine();
    const std::string path = "animations/" + clip;
    // A clip that cannot be located gives 0 without an error here; one that is located but yields
    // no numeric length is logged below.
    if (!e || clip.empty() || !Resources::isSafePath(path) || !e->resources().locate(path))
        return 0;
    std::string error;
    const nlohmann::json* doc = e->resources().json(path, &error);
    if (!doc || !doc->is_object() || !doc->contains("length") || !(*doc)["length"].is_number()) {
        Log::error(path + ".json: expected {\"length\": seconds}" +
                   (error.empty() ? "" : " (" + error + ")"));
        return 0;
    }
    return (*doc)["length"].get<float>();
}

bool AnimationComponent::play(std::string_view clipName) {
    clip = std::string(clipName);
    return play();
}

bool AnimationComponent::play() {
    playLength_ = clipLength();
    if (playLength_ <= 0) {
        Log::warning(gameObject().path() + ": AnimationComponent: no clip \"" + clip + "\"");
        playing_ = false;
        return false;
    }
    time_ = 0;
    playing_ = true;
    if (Engine* e = engine())
        e->trace().event("clip_play").str("obj", name()).str("clip", clip).end();
    return true;
}

void AnimationComponent::stop() { playing_ = false; }

void AnimationComponent::update() {
    Engine* e = engine();
    if (!playing_ || !e) return;
    time_ += e->deltaTime();
    const float len = playLength_;
    // Subtracting keeps the overshoot: with a length of 2, a time of 2.3 becomes 0.3. The loop
    // repeats for a frame longer than the clip.
    if (loop) {
        while (len > 0 && time_ >= len) time_ -= len;
        return;
    }
    if (time_ < len) return;
    time_ = len;
    playing_ = false;
    e->trace().event("clip_end").str("obj", name()).str("clip", clip).end();
}

}  // namespace engine
