#pragma once
// The engine's tweens: makes them, advances them once per frame (and on each fixed step for
// fixed-step tweens) and kills them by target or tag. The engine owns one; nothing is global.
//
// Callbacks run inside update() and may make and kill tweens, their own included. A tween made
// during an update first advances on the next one. Ended tweens are freed at the end of an
// update, so a running tween costs no allocation per frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Random;
class Transform;
class Tween;
// Which transform value a shortcut drives (defined with the shortcuts).
enum class TransformValue : int;

class TweenManager {
public:
    // Shakes draw their jolts from random (the engine's generator).
    explicit TweenManager(Random& random) : random_(random) {}
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Once per frame: scaled tweens take scaledDt, unscaled ones unscaledDt.
    void update(float scaledDt, float unscaledDt);
    // On each fixed step: fixed-step tweens.
    void fixedUpdate(float fixedDt);

    // Any value through a getter and a setter. A missing getter or setter gives a dead handle.
    TweenHandle to(std::function<float()> get, std::function<void(float)> set, float end,
                   float duration);
    TweenHandle to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                   float duration);
    TweenHandle to(std::function<Color()> get, std::function<void(Color)> set, Color end,
                   float duration);
    // Runs fn after `seconds` (scaled time unless setUpdate says otherwise).
    TweenHandle delayedCall(float seconds, std::function<void()> fn);
    SequenceHandle sequence();

    // Transform shortcuts; the target is the Transform. move: world position; localMove: local.
    TweenHandle move(Transform& t, Vec3 to, float duration);
    TweenHandle moveX(Transform& t, float to, float duration);
    TweenHandle moveY(Transform& t, float to, float duration);
    TweenHandle moveZ(Transform& t, float to, float duration);
    TweenHandle localMove(Transform& t, Vec3 to, float duration);
    TweenHandle localMoveX(Transform& t, float to, float duration);
    TweenHandle localMoveY(Transform& t, float to, float duration);
    TweenHandle localMoveZ(Transform& t, float to, float duration);
    // Euler angles in degrees: rotate the world ones, localRotate the local ones.
    TweenHandle rotate(Transform& t, Vec3 euler, float duration);
    TweenHandle localRotate(Transform& t, Vec3 euler, float duration);
    TweenHandle scaleTo(Transform& t, Vec3 to, float duration);
    TweenHandle scaleTo(Transform& t, float to, float duration);

    // Punches and shakes act on local values and end on the value they started from.
    // vibrato (punch): swings after the first; elasticity 0..1: how far swings pass the start.
    TweenHandle punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                              float elasticity = 1.f);
    TweenHandle punchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                              float elasticity = 1.f);
    TweenHandle punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.f);
    // vibrato (shake): number of jolts; randomness 0..180 degrees. A single strength shakes the
    // axes that show in the plane: x and y for position and scale, z for rotation.
    TweenHandle shakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90.f, bool fadeOut = true);
    TweenHandle shakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                              float randomness = 90.f, bool fadeOut = true);
    TweenHandle shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90.f, bool fadeOut = true);
    TweenHandle shakeRotation(Transform& t, float duration, float strength = 90.f, int vibrato = 10,
                              float randomness = 90.f, bool fadeOut = true);
    TweenHandle shakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                           float randomness = 90.f, bool fadeOut = true);
    TweenHandle shakeScale(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                           float randomness = 90.f, bool fadeOut = true);

    // Fades of whatever holds a colour or an alpha; `target` is the key to kill them by.
    TweenHandle fadeColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                          float duration, const void* target);
    TweenHandle fadeAlpha(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                          float duration, const void* target);
    TweenHandle fadeAlpha(std::function<float()> get, std::function<void(float)> set, float alpha,
                          float duration, const void* target);

    // Kill (complete: jump to the end and run completions first); each returns how many.
    // A sequence counts as on a target when any of its tweens is. A null target or empty tag
    // matches none.
    int killTarget(const void* target, bool complete = false);
    int killTag(std::string_view tag, bool complete = false);
    int killAll(bool complete = false);
    bool isTweening(const void* target) const;
    bool isTweeningTag(std::string_view tag) const;
    // Tweens waiting or running outside sequences.
    int activeCount() const;

private:
    using Prop = TransformValue;
    TweenHandle vec3Tween(Transform& t, Prop prop, Vec3 to, float duration);
    TweenHandle axisTween(Transform& t, Prop prop, int axis, float to, float duration);
    TweenHandle punch(Transform& t, Prop prop, Vec3 punch, float duration, int vibrato,
                      float elasticity);
    TweenHandle shake(Transform& t, Prop prop, float duration, Vec3 strength, int vibrato,
                      float randomness, bool fadeOut);
    TweenHandle add(std::shared_ptr<Tween> tween, const void* target = nullptr);
    template <class Match>
    int killWhere(Match match, bool complete);
    void advanceAll(float scaledDt, float unscaledDt, bool fixedStep);
    void sweep();

    Random& random_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> ended_;  // kept to reuse its storage
    int depth_ = 0;                              // inside update or a kill: no freeing
};

}  // namespace engine
