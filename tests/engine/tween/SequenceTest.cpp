/*
 * Drives sequences of tweens through a TweenManager in fixed time steps and checks values,
 * callback order and lifetime. Children are built by the fixture's linear helper and handed to a
 * sequence, which then decides when they run; update calls move everything on. Callbacks write to
 * a log stamped with the fixture's own clock, so order and time are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The tween keeps a reference to f, so f must outlive it. Linear easing makes the values at
    // each step easy to work out by hand.
    TweenHandle linear(float& f, float end, float duration) {
        return tweens.to([&f] { return f; }, [&f](float v) { f = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // The clock moves before the update, so a callback is stamped with the time at the end of its
    // step.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            now += kDt;
            tweens.update(kDt, kDt);
        }
    }

    // One eighth is exact in binary, so sums of steps carry no rounding error and times can be
    // compared exactly.
    static constexpr float kDt = 0.125f;
    // Declared before tweens, whose initializer takes it.
    Random random;
    TweenManager tweens{random};
    float now = 0, x = 0, y = 0, z = 0;
    std::vector<std::string> log;
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(now)); }
};

TEST_F(SequenceTest, AppendIntervalAndCallbackRunInTimelineOrder) {
    // The timeline: x from 0 to 0.5 s, a gap to 0.75, the callback there, then y from 0.75 to
    // 1.25, where the sequence ends.
    auto seq = tweens.sequence();
    seq.append(linear(x, 1.f, 0.5f).onComplete([&] { note("x"); }))
        .appendInterval(0.25f)
        .appendCallback([&] { note("call"); })
        .append(linear(y, 2.f, 0.5f))
        .onComplete([&] { note("done"); });
    step(4);
    EXPECT_EQ(x, 1.f);
    y = 1.f;  // the second tween reads its start only when the timeline reaches it
    step(4);
    EXPECT_FLOAT_EQ(y, 1.5f);  // half way from 1 to 2
    step(2);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"x@" + std::to_string(0.5f), "call@" + std::to_string(0.75f),
                                       "done@" + std::to_string(1.25f)}));
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, InsertAndJoinRunInParallel) {
    // x runs from 0 to 0.5 s and y from 0.25 to 0.75. z joins y, so it starts at 0.25 too and ends
    // at 0.5.
    auto seq = tweens.sequence();
    seq.append(linear(x, 1.f, 0.5f))
        .insert(0.25f, linear(y, 1.f, 0.5f))
        .join(linear(z, 1.f, 0.25f))
        .insertCallback(0.f, [&] { note("start"); });
    step(1);
    EXPECT_EQ(log, std::vector<std::string>{"start@" + std::to_string(0.125f)});
    EXPECT_EQ(y, 0.f);
    step(3);  // 0.5 s
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(z, 1.f);
    step(2);
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    int calls = 0;
    auto seq = tweens.sequence();
    seq.append(linear(x, 1.f, 0.25f)).appendCallback([&] { ++calls; });
    seq.setLoops(3, LoopType::Restart);
    // Two steps make 0.25 s, exactly one loop; the six steps in all make three.
    step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(x, 0.f);  // the second loop began: back at the start
    step(4);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(seq.isActive());

    // Yoyo plays the timeline backwards on odd loops.
    x = 0;
    auto yoyo = tweens.sequence();
    int childCompletions = 0;
    yoyo.append(linear(x, 1.f, 0.5f).onComplete([&] { ++childCompletions; }))
        .setLoops(2, LoopType::Yoyo);
    // 0.75 s is 0.25 s into the way back, so x has dropped from 1 to half.
    step(6);
    EXPECT_EQ(x, 0.5f);
    step(2);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(childCompletions, 1);  // going back does not complete it again
}

TEST_F(SequenceTest, KillingAChildsTargetKillsTheSequence) {
    int target = 0;
    auto seq = tweens.sequence();
    auto child = linear(x, 1.f, 0.5f).setTarget(&target);
    seq.appendInterval(0.25f).append(child);
    // The child counts as tweening its target already, though its turn comes only after the
    // interval.
    EXPECT_TRUE(tweens.isTweening(&target));
    step(3);
    // Killed at 0.375 s, in the middle of the child's run. The count is 1: the sequence ends with
    // its child but is not counted.
    EXPECT_EQ(tweens.killTarget(&target), 1);
    const float at = x;
    step(4);
    EXPECT_EQ(x, at);
    EXPECT_FALSE(seq.isActive());
    EXPECT_FALSE(child.isActive());
}

TEST_F(SequenceTest, CompletingRunsEverythingToTheEnd) {
    auto seq = tweens.sequence();
    seq.append(linear(x, 1.f, 0.5f))
        .appendCallback([&] { note("call"); })
        .append(linear(y, 2.f, 0.5f))
        .onComplete([&] { note("done"); });
    step(1);
    // Everything left runs within this call, callbacks included, so both log entries carry the
    // time 0.125.
    seq.complete();
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log.back(), "done@" + std::to_string(0.125f));
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatAreRunning) {
    LogCapture capture;
    auto running = linear(z, 1.f, 1.f);
    step(1);
    auto seq = tweens.sequence();
    seq.append(running);  // already running on its own
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "fresh tween"));
    seq.append(seq);  // itself
    seq.append(linear(x, 1.f, 0.25f));
    // This step starts the sequence, which closes it to further tweens.
    step(1);
    seq.append(linear(y, 1.f, 0.25f));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "after the sequence has started"));
    step(2);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);  // the refused tween runs on its own
    // The refused append did not stop z, which has gone on past its value after the first step.
    EXPECT_GT(z, 0.125f);
}

}  // namespace
}  // namespace engine
