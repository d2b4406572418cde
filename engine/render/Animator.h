#pragma once
// An animator driven by named parameters: bools, triggers, its enabled flag and a playback
// speed. Every change goes to the trace as "animator" (obj, and bool+value, trigger, speed or
// enabled), so runs can be checked without drawing.
//
// With states (AnimatorStates.h gives the scene form) the parameters drive a small state
// machine of moves:
//   - the first state is entered when the animator starts, its poses taken at once;
//   - every late update, the first transition whose conditions all hold is taken (at most one a
//     frame): it leaves the current state (or any, without "from"), its bools have their
//     values, its trigger is set (and is then reset) and, with afterMove, the poses are reached.
//     A transition back into the current state needs a trigger, and then restarts the state;
//   - entering a state moves each pose's object from where it is to the pose over the state's
//     duration with its ease, in scaled time times the speed; a move broken off by the next
//     state continues from where it was;
//   - each state entered goes to the trace as "animator" (obj, state).
// Without states the animations behind the parameters belong to the scene's art and are played
// by the player. A disabled animator holds its moves where they are.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorStates.h"

namespace engine {

class ComponentRegistry;
class GameObject;

class Animator : public Component {
public:
    std::string controller;  // the named animation set the player draws with
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    // A trigger stays set until a transition takes it or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    void setSpeed(float speed);

    // The current state's name; empty without states.
    const std::string& stateName() const;
    // Whether the current state's poses are still being reached.
    bool moving() const { return elapsed_ < duration_; }

    void onEnable() override { traceEnabled(true); }
    void onDisable() override { traceEnabled(false); }
    void start() override;
    void lateUpdate() override;

private:
    friend void registerRenderComponents(ComponentRegistry&);
    struct Move {
        Ref<GameObject> object;
        AnimatorPose pose;
        Vec3 fromPosition, fromScale;
        float fromAlpha = 1;
    };
    void traceEnabled(bool on);
    void dropUnknownStates();
    int stateIndex(std::string_view name) const;
    bool opens(const AnimatorTransition& t) const;
    void enter(int state);
    void advance(float dt);

    float speed_ = 1;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    int current_ = -1;
    std::vector<Move> moves_;
    float elapsed_ = 0, duration_ = 0;
};

}  // namespace engine
