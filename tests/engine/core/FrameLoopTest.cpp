#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(FrameLoop, FixedStepsFollowScaledTimeAndALongFrameRunsAtMostEight) {
    testing_support::World w;
    w.engine.setFixedDeltaTime(0.25f);  // eighths add up exactly
    int steps = 0;
    w.engine.addPhaseHook(Phase::FixedStep, [&] { ++steps; });
    struct Frame {
        float dt;
        float timeScale;
        int steps;
    };
    const Frame frames[] = {
        {0.25f, 1, 1},   // one step a step's length
        {0.125f, 1, 0},  // half a step waits...
        {0.375f, 1, 2},  // ...for the next frame
        {1.f, 0.5f, 2},  // scaled time
        {1.f, 0, 0},     // stopped time
        {10.f, 1, 8},    // a long frame runs at most eight steps and drops the rest
        {0.125f, 1, 0}, {0.125f, 1, 1},
    };
    std::vector<int> expected, taken;
    for (const Frame& f : frames) {
        w.engine.setTimeScale(f.timeScale);
        steps = 0;
        w.engine.tick(f.dt);
        taken.push_back(steps);
        expected.push_back(f.steps);
    }
    EXPECT_EQ(taken, expected);
}

}  // namespace
