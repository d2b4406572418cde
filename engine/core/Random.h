#pragma once
// A seeded pseudo-random generator: each engine owns one, so every draw of a run is repeatable.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    uint32_t next();
    // Whole number in [from, to): the upper bound is excluded; from >= to yields from.
    int range(int from, int to);
    // Float in [from, to]: both bounds included.
    float range(float from, float to);
    float value() { return range(0.f, 1.f); }
    // A uniform point of the unit disc.
    Vec2 insideUnitCircle();

private:
    uint64_t state_ = 0;
};

}  // namespace engine
