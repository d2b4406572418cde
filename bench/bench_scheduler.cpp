// Starting and cancelling one timed routine, and adding and cancelling one timer, beside many
// live repeating timers (one per object, as idling objects hold them). The cost should not grow
// with the timers: with 10,000 alive at most 2x the cost with none.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

struct Owner : engine::Component {};

engine::Routine finishAtOnce() { co_return; }

engine::Routine waitAFrame() { co_await engine::nextFrame(); }

// range(0) objects, each with one repeating timer that never fires during the bench.
struct TimedScene {
    explicit TimedScene(int timers) {
        for (int i = 0; i < timers; ++i)
            engine.createObject("timed").addComponent<Owner>().invokeRepeating([] {}, 1e6f, 1e6f);
        owner = &engine.createObject("owner").addComponent<Owner>();
    }
    engine::Engine engine;
    Owner* owner = nullptr;
};

void BM_StartRoutine(benchmark::State& state) {
    TimedScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(scene.owner->startRoutine(finishAtOnce()));
}
BENCHMARK(BM_StartRoutine)->Arg(0)->Arg(10000);

void BM_StartAndCancelRoutine(benchmark::State& state) {
    TimedScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.owner->stopRoutine(scene.owner->startRoutine(waitAFrame()));
}
BENCHMARK(BM_StartAndCancelRoutine)->Arg(0)->Arg(10000);

void BM_AddAndCancelTimer(benchmark::State& state) {
    TimedScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.owner->cancelInvoke(scene.owner->invoke([] {}, 1.f));
}
BENCHMARK(BM_AddAndCancelTimer)->Arg(0)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
