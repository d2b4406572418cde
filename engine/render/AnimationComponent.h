#pragma once
// Plays one named animation clip on its object (the art of the clip is the player's). A clip
// here is a length: the `length` field, or "length" of content/animations/<clip>.json when the
// field is 0. Advanced by the scaled frame time; starts and ends go to the trace as
// "clip_play" and "clip_end".
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AnimationComponent : public Component {
public:
    std::string clip;
    float length = 0;  // seconds; 0: from the clip's file
    bool loop = false;
    bool playAutomatically = false;

    void start() override;
    void update() override;

    // Starts the clip from its beginning; false (logged) when it has no length to play.
    bool play();
    bool play(std::string_view clipName);
    void stop();
    bool isPlaying() const { return playing_; }
    const std::string& clipName() const { return clip; }
    float time() const { return time_; }
    // The clip's length in seconds; 0 when neither the field nor a file gives one.
    float clipLength() const;

private:
    bool playing_ = false;
    float time_ = 0;
    float playLength_ = 0;  // read once per play: the file is not asked every frame
};

}  // namespace engine
