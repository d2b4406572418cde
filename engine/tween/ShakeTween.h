#pragma once
// Jolts a Vec3 through random offsets around its start value and comes back to it. The offsets
// are drawn from the given generator (the engine's) when the shake is made, so seeded runs repeat.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Random;

class ShakeTween final : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // vibrato: number of jolts; randomness (0 to 180 degrees): how far each jolt's direction
    // strays from straight back; fadeOut: later jolts are weaker.
    ShakeTween(Random& random, Getter get, Setter set, float duration, Vec3 strength, int vibrato,
               float randomness, bool fadeOut);

protected:
    void startup() override { start_ = get_(); }
    void apply(float eased, double time) override;

private:
    Vec3 offsetAt(float t) const;

    Getter get_;
    Setter set_;
    Vec3 start_;
    std::vector<Vec3> points_;  // the jolts, between a zero offset at either end
};

}  // namespace engine
