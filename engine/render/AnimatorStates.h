#pragma once
// The states and transitions of an animator as scenes give them (Animator.h runs them).
//
//   "states": [{"name": "closed", "duration": 0.4, "ease": "InOutQuad", "poses": [
//                  {"path": "Title", "position": [0, 3], "scale": [1, 1, 1], "alpha": 1}]}],
//   "transitions": [{"from": "closed", "to": "open", "when": {"moveOut": true}},
//                   {"to": "bounce", "trigger": "restartBounce"},
//                   {"from": "bounce", "to": "rest", "afterMove": true}]
//
// A pose's path leads from the animator's object to the one it moves ("" is the object itself);
// only the values a pose names are driven. A position is the local position, or the anchored
// position for an interface element; [x, y] keeps the object's z. A transition without "from"
// leaves any state.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct AnimatorPose {
    std::string path;
    std::optional<Vec3> position;
    bool keepsZ = false;
    std::optional<Vec3> scale;
    std::optional<float> alpha;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds to reach the poses
    Ease ease = kDefaultEase;
    std::vector<AnimatorPose> poses;
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::map<std::string, bool, std::less<>> when;  // every bool must have its value
    std::string trigger;                            // must be set; taking the transition resets it
    bool afterMove = false;                         // only once the state's poses are reached
};

// Scene field readers.
std::string readField(const nlohmann::json& v, std::vector<AnimatorState>& out);
std::string readField(const nlohmann::json& v, std::vector<AnimatorTransition>& out);

}  // namespace engine
