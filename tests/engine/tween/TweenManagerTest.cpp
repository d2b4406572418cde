/*
 * Drives a tween manager by hand and checks where values land and which callbacks run. Nothing
 * moves until a test passes time in, so every expected number is the sum of the steps given so
 * far. Tweens reach their variables through a getter and a setter, while the returned handle is
 * used to configure, query or kill them. Most steps are binary fractions such as 0.25, which add
 * up without rounding and allow exact comparisons. The later tests change tweens from inside
 * running callbacks, where the order of calls matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    // Both lambdas capture the fixture, so two tweens made here at once would write the same
    // value. The handle may be dropped, since the manager keeps the tween running.
    TweenHandle tweenValue(float end, float duration) {
        return tweens.to([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Feeds the same step to the scaled and the unscaled clock, but not to the fixed one, which
    // needs fixedUpdate.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) tweens.update(dt, dt);
    }

    // Has to stay above tweens: members are built in declaration order, and the manager is
    // constructed from it.
    Random random;
    TweenManager tweens{random};
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenManagerTest, ReachesTheExactEndThenCompletesOnce) {
    Vec3 p{0.1f, 0.2f, 0.3f};
    const Vec3 end{1.7f, -2.3f, 5.9f};
    auto h = tweens.to([&] { return p; }, [&](Vec3 v) { p = v; }, end, 1.f)
                 .onUpdate([&] { log.push_back("update"); })
                 .onComplete([&] {
                     log.push_back("complete");
                     // Checked inside the callback to prove that the end value is written before
                     // completion is announced.
                     EXPECT_EQ(p, end);
                 });
    frames(2, 0.25f);
    // Default easing (out-quad) half way: three quarters of the way.
    EXPECT_NEAR(p.x, 0.1f + 1.6f * 0.75f, 1e-5f);
    // Goes on from 0.5 s to about 1.4 s. Steps of 0.1 are inexact in binary, so the end must be
    // set exactly and not merely approached, and the spare frames would expose a second
    // completion.
    frames(9, 0.1f);
    EXPECT_EQ(p, end);
    EXPECT_FALSE(h.isActive());
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "update");
    EXPECT_EQ(log.back(), "complete");
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    auto h = tweenValue(10.f, 1.f).setDelay(0.5f).setEase(Ease::Linear);
    frames(1, 0.25f);
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(value, 0.f);
    value = 2.f;  // moved by someone else during the delay
    // The first frame uses up the delay and the second is a quarter of the tween. Starting from 2
    // that gives 2 + 8 x 0.25 = 4; a start value read at creation would give 2.5.
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.f + 8.f * 0.25f);
}

TEST_F(TweenManagerTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        // At 1.25 s the second loop is a quarter done: a restart has climbed again to 0.25, a yoyo
        // has come back down to 0.75.
        float atOneAndAQuarter, atEnd;
    } cases[] = {{LoopType::Restart, 0.25f, 1.f}, {LoopType::Yoyo, 0.75f, 0.f}};
    for (const Case& c : cases) {
        value = 0;
        int completions = 0;
        tweenValue(1.f, 1.f).setEase(Ease::Linear).setLoops(2, c.type).onComplete([&] {
            ++completions;
        });
        frames(5, 0.25f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter);
        EXPECT_EQ(completions, 0);
        frames(3, 0.25f);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, EndlessYoyoKeepsGoing) {
    auto h = tweenValue(1.f, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    frames(1003, 0.25f);
    frames(1, 0.125f);  // 250.875 s: three quarters into loop 501, an odd one, going back
    EXPECT_TRUE(h.isActive());
    // Three quarters of the way back from 1 leaves 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenManagerTest, KillCompletingJumpsToTheEndAndRunsTheCompletion) {
    for (bool complete : {false, true}) {
        value = 0;
        bool completed = false;
        auto h = tweenValue(4.f, 1.f).setEase(Ease::Linear).onComplete([&] { completed = true; });
        frames(1, 0.25f);
        h.kill(complete);
        // Another full second passes, so a tween that had survived the kill would move on from 1
        // to 4 in the plain case as well.
        frames(4, 0.25f);
        EXPECT_EQ(value, complete ? 4.f : 1.f);
        EXPECT_EQ(completed, complete);
        EXPECT_FALSE(h.isActive());
    }
    // A tween still waiting out its delay completes to its end as well.
    value = 0;
    // No frame runs here: the jump to the end happens within the call itself.
    tweenValue(3.f, 1.f).setDelay(5.f).complete();
    EXPECT_EQ(value, 3.f);
}

TEST_F(TweenManagerTest, KillByTargetAndByTag) {
    // Only the addresses of a and b matter; they serve as target keys.
    int a = 0, b = 0;
    float va = 0, vb = 0, vc = 0;
    // The inner lambda captures the variable that f refers to, so it stays valid after this helper
    // has returned.
    auto setter = [](float& f) { return [&f](float v) { f = v; }; };
    auto getter = [](float& f) { return [&f] { return f; }; };
    tweens.to(getter(va), setter(va), 1, 1).setTarget(&a).setTag("wobble");
    tweens.to(getter(vb), setter(vb), 1, 1).setTarget(&b).setTag("wobble");
    auto c = tweens.to(getter(vc), setter(vc), 1, 1).setTarget(&a);
    EXPECT_TRUE(tweens.isTweening(&a));
    // Counts the tweens on va and vc. The one on vb shares a tag with the first but has another
    // target, so it lives on.
    EXPECT_EQ(tweens.killTarget(&a, true), 2);
    EXPECT_EQ(va, 1.f);
    EXPECT_EQ(vc, 1.f);
    EXPECT_FALSE(tweens.isTweening(&a));
    EXPECT_TRUE(tweens.isTweeningTag("wobble"));
    EXPECT_EQ(tweens.killTarget(nullptr), 0);
    EXPECT_EQ(tweens.killTag(""), 0);
    // One and not two, because the other tween with this tag was already finished through its
    // target.
    EXPECT_EQ(tweens.killTag("wobble"), 1);
    frames(2, 0.25f);
    EXPECT_EQ(vb, 0.f);
    EXPECT_EQ(tweens.activeCount(), 0);
    // Dead handles are harmless, builder calls included.
    c.kill(true);
    // FAIL would fail the test if a dead handle ever stored and ran this callback.
    c.setDelay(1).onComplete([] { FAIL(); });
    EXPECT_FALSE(c.isActive());
}

TEST_F(TweenManagerTest, EachClockDrivesItsOwnTweens) {
    float scaled = 0, unscaled = 0, fixed = 0;
    auto make = [&](float& f, UpdateMode mode) {
        tweens.to([&f] { return f; }, [&f](float v) { f = v; }, 1.f, 1.f)
            .setEase(Ease::Linear)
            .setUpdate(mode);
    };
    make(scaled, UpdateMode::Scaled);
    make(unscaled, UpdateMode::Unscaled);
    make(fixed, UpdateMode::Fixed);
    // The first argument is scaled time, the second unscaled, so a paused game still moves the
    // unscaled tween by half.
    tweens.update(0.f, 0.5f);  // time scale 0
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 0.5f);
    EXPECT_EQ(fixed, 0.f);
    tweens.fixedUpdate(0.25f);
    tweens.fixedUpdate(0.25f);
    EXPECT_EQ(fixed, 0.5f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenManagerTest, RelativeEndsAtStartPlusAmount) {
    value = 3;
    tweenValue(2.f, 0.5f).setRelative();
    // The tween is over after 0.5 s, at 3 + 2 = 5; an absolute end would have been 2.
    frames(2, 0.25f);
    EXPECT_EQ(value, 5.f);
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceAfterItsTime) {
    std::vector<float> at;
    float now = 0;
    tweens.delayedCall(0.5f, [&] { at.push_back(now); }).onComplete([&] { log.push_back("done"); });
    for (int i = 0; i < 8; ++i) {
        // Advanced before the update so that the callback sees the time including its own step:
        // the fourth one, at 0.5. The remaining four would reveal a repeated call.
        now += 0.125f;
        tweens.update(0.125f, 0.125f);
    }
    EXPECT_EQ(at, std::vector<float>{0.5f});
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(TweenManagerTest, CallbacksMayKillTheirOwnTweenAndMakeNewOnes) {
    // Declared ahead of the tween because the callback captures it by reference and uses it only
    // once frames run, after the assignment.
    TweenHandle self;
    int updates = 0;
    self = tweenValue(1.f, 1.f).onUpdate([&] {
        ++updates;
        self.kill(true);  // completing from inside: runs once, no recursion
        self.kill();
    });
    bool completed = false;
    self.onComplete([&] { completed = true; });
    frames(3, 0.25f);
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(updates, 1);  // the jump to the end does not re-enter the running callback

    // A delayed call that kills itself and starts a follow-up; the follow-up waits a frame.
    TweenHandle call;
    float follow = 0;
    call = tweens.delayedCall(0.25f, [&] {
        call.kill();
        tweens.to([&] { return follow; }, [&](float v) { follow = v; }, 1.f, 0.5f)
            .setEase(Ease::Linear);
        // Set after kill() and still run, as the log expected below shows. Sixty-four characters
        // exceed the in-place buffer of common string implementations, so the capture owns heap
        // memory that would be freed if the closure were destroyed while running.
        call.onComplete([&, word = std::string(64, 'x')] {
            call.onComplete([] {});  // replaces the very callback that is running
            log.push_back(word);     // its captures are still alive
        });
    });
    frames(1, 0.25f);
    // The follow-up was created during this frame and does not share its step; the next frame
    // takes it half way.
    EXPECT_EQ(follow, 0.f);
    EXPECT_EQ(log, std::vector<std::string>{std::string(64, 'x')});
    frames(1, 0.25f);
    EXPECT_EQ(follow, 0.5f);

    // One tween's update kills another before its turn, and kills itself without completing.
    float other = 0;
    TweenHandle first;
    first = tweenValue(9.f, 1.f).onUpdate([&] {
        tweens.killTarget(&other);
        first.kill();
    });
    // Created second, so its turn comes after that of first, whose callback kills it in the very
    // first frame.
    tweens.to([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).setTarget(&other);
    const float before = value;
    frames(2, 0.25f);
    EXPECT_EQ(other, 0.f);
    // The setter has run before onUpdate, so the value moved once although the tween then killed
    // itself.
    EXPECT_GT(value, before);
    EXPECT_FALSE(first.isActive());
}

TEST_F(TweenManagerTest, CompletingByTargetLetsCompletionStartANewTweenOnIt) {
    int key = 0;
    tweenValue(1.f, 1.f).setTarget(&key).onComplete([&] { tweenValue(0.f, 1.f).setTarget(&key); });
    // The tween started by the completion is neither counted nor killed. Had it been completed
    // too, value would be 0.
    EXPECT_EQ(tweens.killTarget(&key, true), 1);
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(tweens.isTweening(&key));
}

TEST_F(TweenManagerTest, HandlesOutliveTheirManager) {
    TweenHandle h;
    {
        TweenManager local{random};
        h = local.delayedCall(1.f, [] {});
        EXPECT_TRUE(h.isActive());
    }
    EXPECT_FALSE(h.isActive());
    h.kill(true);
}

TEST_F(TweenManagerTest, MissingAccessorGivesADeadHandleAndALogLine) {
    // Must exist before the call to to(), which writes the warning.
    LogCapture capture;
    auto h = tweens
                 .to(
                     std::function<float()>{}, [](float) {}, 1.f, 1.f)
                 .setLoops(3);
    EXPECT_FALSE(h.isActive());
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "getter"));
    // Calling an empty std::function throws, so a quiet frame shows that no such tween was kept.
    frames(1, 0.25f);
}

}  // namespace
}  // namespace engine
