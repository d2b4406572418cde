/*
 * Adds a decaying sine to the value read at startup: offset works out the displacement from its
 * arguments alone, and apply writes start plus offset through the setter.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(vibrato, 0)),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.f, 1.f) : 1.f) {}

Vec3 PunchTween::offset(Vec3 punch, int vibrato, float elasticity, float t) {
    if (!(t > 0.f) || t >= 1.f) return Vec3::zero();
    // Half waves: out, back past the start, out again... shrinking linearly to rest.
    const float halfWaves = static_cast<float>(std::max(vibrato, 0) + 1);
    // With vibrato 3 there are 4 half waves: t = 0.125 peaks at 1 * 0.875, and t = 0.375 swings
    // back to -1 * 0.625, scaled by the elasticity.
    float wave = std::sin(3.14159265f * halfWaves * t);
    if (wave < 0) wave *= elasticity;
    return punch * (wave * (1.f - t));
}

void PunchTween::apply(float eased, double) {
    set_(start_ + offset(punch_, vibrato_, elasticity_, std::clamp(eased, 0.f, 1.f)));
}

}  // namespace engine
