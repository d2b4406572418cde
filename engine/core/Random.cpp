/*
 * Every draw is built on next(), so the order and number of calls decide the sequence that a seed
 * gives.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

void Random::setSeed(uint64_t seed) {
    state_ = seed;
    next();
}

// splitmix64 mixed down to 32 bits: tiny, fast, and the same on every platform and compiler.
uint32_t Random::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::range(int from, int to) {
    // An empty range returns without a draw, leaving the state unchanged.
    if (to <= from) return from;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
    // For a span of 3, 2^32 leaves remainder 1, so only the draw 4294967295 is rejected.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do r = next();
    while (r >= limit);  // rejection keeps the draw uniform
    return static_cast<int>(from + static_cast<int64_t>(r % span));
}

float Random::range(float from, float to) {
    // Dividing by the largest draw lets u reach exactly 1.
    const double u = static_cast<double>(next()) / 4294967295.0;
    return static_cast<float>(from + (static_cast<double>(to) - from) * u);
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.f, 2.f * 3.14159265f);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
