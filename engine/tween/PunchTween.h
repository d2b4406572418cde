#pragma once
// Knocks a Vec3 towards start + punch and lets it swing back and settle on the start value.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class PunchTween final : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // vibrato: swings after the first one; elasticity (0 to 1): how far the swings go past the
    // start on the other side (0: never).
    PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity);

    // The displacement at progress t in [0, 1]; zero at both ends.
    static Vec3 offset(Vec3 punch, int vibrato, float elasticity, float t);

protected:
    void startup() override { start_ = get_(); }
    void apply(float eased, double time) override;

private:
    Getter get_;
    Setter set_;
    Vec3 punch_, start_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine
