/*
 * Checks when coroutine routines and repeating timers run, measured in frame numbers. A component
 * starts them, the world's frames drive them, and callbacks write a label and the current frame to
 * a log. The expected numbers rest on sixty frames to a second, so half a second is 30 frames. The
 * other tests cover waiting for other routines and what stops a routine or timer when its object
 * is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

struct Owner : Component {};

// Members are built in this order, and it matters: the object needs the world, and the component
// needs the object.
struct RoutineFixture : ::testing::Test {
    testing_support::World w;
    GameObject& obj = w.engine.createObject("owner");
    Owner& owner = obj.addComponent<Owner>();
    std::vector<std::string> log;
    std::string at() { return std::to_string(w.engine.frameCount()); }
};

TEST_F(RoutineFixture, WaitsResumeAtTheirPlaceInTheFrame) {
    // The fixture is passed as an argument, not captured. A coroutine keeps copies of its
    // arguments, but captures live in the lambda object, which is a temporary gone after this
    // statement.
    owner.startRoutine([](RoutineFixture* f) -> Routine {
        f->log.push_back("begin@" + f->at());
        co_await nextFrame();
        f->log.push_back("next@" + f->at());
        co_await endOfFrame();
        f->log.push_back("eof@" + f->at());
        co_await endOfFrame();
        f->log.push_back("eof@" + f->at());
        co_await seconds(0.5f);
        f->log.push_back("half@" + f->at());
    }(this));
    w.frames(40);
    // The routine runs up to its first wait inside startRoutine, hence frame 0. A wait for the end
    // of frame 1 still ends in frame 1, but asking again from there leads to frame 2. Thirty
    // frames later is 32.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1", "eof@1", "eof@2", "half@32"}));
}

TEST_F(RoutineFixture, ScaledAndRealSecondsFollowTheirClocks) {
    w.engine.setTimeScale(0.5f);
    owner.startRoutine([](RoutineFixture* f) -> Routine {
        co_await seconds(0.5f);
        f->log.push_back("scaled@" + f->at());
    }(this));
    owner.startRoutine([](RoutineFixture* f) -> Routine {
        co_await realSeconds(0.5f);
        f->log.push_back("real@" + f->at());
    }(this));
    w.frames(70);
    // At half speed 0.5 scaled seconds take a full real second, 60 frames, while the real wait
    // ends after 30 although it was started second.
    EXPECT_EQ(log, (std::vector<std::string>{"real@30", "scaled@60"}));
}

TEST_F(RoutineFixture, UntilAndAwaitingOtherRoutines) {
    bool flag = false;
    auto child = [](RoutineFixture* f) -> Routine {
        co_await nextFrame();
        f->log.push_back("child@" + f->at());
    };
    auto separate = owner.startRoutine([](RoutineFixture* f) -> Routine {
        co_await seconds(0.1f);
        f->log.push_back("separate@" + f->at());
    }(this));
    owner.startRoutine(
        [](RoutineFixture* f, bool* flag, auto child, RoutineHandle other) -> Routine {
            co_await child(f);  // nested: runs inside this routine
            f->log.push_back("after-child@" + f->at());
            // Waits for a routine started on its own, and goes on in the same frame in which that
            // one ends: 0.1 seconds, frame 6.
            co_await finished(other);
            f->log.push_back("after-separate@" + f->at());
            co_await until([flag] { return *flag; });
            f->log.push_back("flag@" + f->at());
        }(this, &flag, child, separate));
    w.frames(10);
    // Set after frame 10, so the condition is first seen as true in frame 11.
    flag = true;
    w.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child@1", "after-child@1", "separate@6",
                                             "after-separate@6", "flag@11"}));
}

TEST_F(RoutineFixture, DeactivationAndDestructionStopRoutinesForGood) {
    int ticks = 0;
    auto loop = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await nextFrame();
        }
    };
    owner.startRoutine(loop(&ticks));
    // Shares the counter with the routine, so a single comparison shows whether either came back.
    owner.invokeRepeating([&] { ++ticks; }, 0, 0.1f);
    w.frames(3);
    const int before = ticks;
    obj.setActive(false);
    w.frames(10);
    obj.setActive(true);
    w.frames(10);
    EXPECT_EQ(ticks, before);  // neither the routine nor the timer came back

    owner.startRoutine(loop(&ticks));
    w.engine.destroy(obj);
    // The destroyed object may still tick in this frame, so the count is taken after it.
    w.frames(1);
    const int atDestroy = ticks;
    w.frames(5);
    EXPECT_EQ(ticks, atDestroy);
    // The endless loop would not finish by itself, so a count of zero means it was dropped, not
    // just skipped.
    EXPECT_EQ(w.engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineFixture, RoutineMayDeactivateItsOwnObject) {
    owner.startRoutine([](RoutineFixture* f) -> Routine {
        co_await nextFrame();
        // The routine is still running when it is stopped, so it carries on to its next wait and
        // "after" is logged. Its state must therefore stay alive until then.
        f->obj.setActive(false);  // stops this very routine; it must not resume
        f->log.push_back("after");
        co_await nextFrame();
        f->log.push_back("never");
    }(this));
    w.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(RoutineFixture, RepeatingTimerTicksAtFirstThenEveryInterval) {
    std::vector<uint64_t> frames;
    auto h = owner.invokeRepeating([&] { frames.push_back(w.engine.frameCount()); }, 1.f, 0.5f);
    // One frame more than the third tick needs: 1 second is frame 60, then 30 frames for each
    // further tick.
    w.frames(121);
    EXPECT_EQ(frames, (std::vector<uint64_t>{60, 90, 120}));
    owner.cancelInvoke(h);
    // Long enough for ticks at 150 and 180 had the timer not been cancelled.
    w.frames(60);
    EXPECT_EQ(frames.size(), 3u);
}

}  // namespace
