/*
 * Checks the bounds of whole and fractional draws, and that a world's seed fixes its sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(Random, WholeNumbersExcludeTheUpperBound) {
    struct Case {
        int from, to;
        std::set<int> drawn;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 6, {5}},
        {5, 5, {5}},  // an empty range yields its lower bound
        {5, 2, {5}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
        {INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}},
    };
    // With a fixed seed the outcome is the same in each run. 200 draws from at most three values
    // leave practically no chance of missing one.
    Random random(7);
    for (const Case& c : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(random.range(c.from, c.to));
        EXPECT_EQ(drawn, c.drawn) << c.from << ".." << c.to;
    }
    // The width of this range, 4294967295, does not fit an int, so a plain to - from would
    // overflow.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
}

// Unlike whole numbers, floats may reach the upper bound.
TEST(Random, FloatsStayWithinBothBounds) {
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.range(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        const float v = random.value();
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 1.f);
    }
    EXPECT_EQ(random.range(3.f, 3.f), 3.f);
}

TEST(Random, ARunsSeedMakesItsDrawsRepeat) {
    std::vector<int> first, again, other;
    for (auto [seed, out] : {std::pair{7, &first}, {7, &again}, {8, &other}}) {
        // A new world for each row, so the second 7 starts its sequence afresh.
        testing_support::World w({}, seed);
        for (int i = 0; i < 20; ++i) out->push_back(w.engine.random().range(0, 1000));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

}  // namespace
