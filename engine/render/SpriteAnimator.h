#pragma once
// Frame animation of a sprite: named clips, each a list of frame sprite names played at a rate,
// once or looping. Advanced by the scaled frame time; a Sprite2D on the same object shows the
// current frame. A clip started goes to the trace as "sprite_clip".
//
//   "clips": [{"name": "wind", "frames": ["ear_wind_0", "ear_wind_45"], "fps": 12, "loop": false}]
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct SpriteAnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 30;
    bool loop = true;
};

// Scene field reader for the clip list (found by the registry through the element type).
std::string readField(const nlohmann::json& v, std::vector<SpriteAnimationClip>& out);

class SpriteAnimator : public Component {
public:
    std::vector<SpriteAnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = false;
    // Called when a clip that does not loop has shown its last frame for its time.
    std::function<void(SpriteAnimator&, const std::string& clip)> onCompleted;

    void start() override;
    void update() override;

    // Starts a clip from its first frame (again, if it is the one playing); false (logged) for
    // an unknown clip.
    bool play(std::string_view clip);
    bool play() { return play(defaultClip); }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view clip) const;
    const SpriteAnimationClip* clip(std::string_view name) const;
    const SpriteAnimationClip* currentClip() const;
    int currentFrame() const { return frame_; }
    // The current frame's sprite name: of the current clip, else the object's Sprite2D sprite.
    std::string currentFrameName() const;

private:
    void showFrame(int frame);
    int current_ = -1;  // index into clips
    int frame_ = 0;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
