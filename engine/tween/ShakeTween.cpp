/*
 * Draws a list of jolts once in the constructor, then moves in straight lines from rest through
 * each jolt and back to rest. apply adds the interpolated offset to the value read at startup, so
 * loops repeat the same jolts.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

ShakeTween::ShakeTween(Random& random, Getter get, Setter set, float duration, Vec3 strength,
                       int vibrato, float randomness, bool fadeOut)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)) {
    const int n = std::clamp(vibrato, 1, 1000);
    randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.f, 180.f) : 0.f;
    float angle = random.range(0.f, 360.f);
    points_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i > 0) angle += 180.f + random.range(-randomness, randomness);  // roughly back
        // Four fading jolts have power 1, 0.75, 0.5 and 0.25.
        const float power = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.f;
        // Depth has no direction in the plane: it alternates, shortened by the randomness.
        const float depth =
            (i % 2 == 0 ? 1.f : -1.f) * (1.f - random.range(0.f, randomness / 180.f));
        const float a = angle * kDegToRad;
        points_.push_back(
            Vec3(std::cos(a) * strength.x, std::sin(a) * strength.y, depth * strength.z) * power);
    }
}

Vec3 ShakeTween::offsetAt(float t) const {
    if (!(t > 0.f) || t >= 1.f) return Vec3::zero();
    const size_t segments = points_.size() + 1;
    const float x = t * static_cast<float>(segments);
    // Four jolts make five segments: t = 0.5 gives x = 2.5 and k = 2, halfway between the second
    // and third jolt. The min covers t just below 1, where x may round up to 5.
    const size_t k = std::min(static_cast<size_t>(x), segments - 1);
    const Vec3 from = k == 0 ? Vec3::zero() : points_[k - 1];
    const Vec3 to = k < points_.size() ? points_[k] : Vec3::zero();
    return lerp(from, to, x - static_cast<float>(k));
}

void ShakeTween::apply(float eased, double) {
    set_(start_ + offsetAt(std::clamp(eased, 0.f, 1.f)));
}

}  // namespace engine
