// The cost of one post to 60 observers, per observer, beside 60 plain std::function calls.
// The hub's delivery should stay within 3x the plain calls with the trace off.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/SimpleSprite.h"
#include "app/core/SpriteTimelinePolicy.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int kObservers = 60;
constexpr const char* kName = "benchNotification";

// Appends rather than "literal" + string, which trips a false -Wrestrict in g++ 12 at -O2.
std::string numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

// An observer whose handler does the same small work as the plain calls.
class Listener : public engine::Component {
public:
    void subscribe() {
        engine()->notifications().addObserver(this, kName,
                                              [this](const engine::Notification&) { ++heard; });
    }
    long heard = 0;
};

void reportPerObserver(benchmark::State& state) {
    const double deliveries = static_cast<double>(state.iterations()) * kObservers;
    state.SetItemsProcessed(static_cast<int64_t>(deliveries));
    state.counters["per_observer"] =
        benchmark::Counter(deliveries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainFunctionCalls(benchmark::State& state) {
    std::vector<long> counts(kObservers, 0);
    std::vector<std::function<void(const engine::Notification&)>> calls;
    for (int i = 0; i < kObservers; ++i)
        calls.emplace_back([c = &counts[i]](const engine::Notification&) { ++*c; });
    const engine::Notification n{nullptr, kName, nullptr};
    for (auto _ : state) {
        for (auto& call : calls) call(n);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counts.data());
    reportPerObserver(state);
}
BENCHMARK(BM_PlainFunctionCalls);

void BM_PostTo60Observers(benchmark::State& state) {
    engine::Engine engine;
    if (engine.trace().enabled()) {
        state.SkipWithError("trace is on; the post hook would record every post");
        return;
    }
    std::vector<Listener*> listeners;
    for (int i = 0; i < kObservers; ++i) {
        auto& l = engine.createObject(numbered("o", i)).addComponent<Listener>();
        l.subscribe();
        listeners.push_back(&l);
    }
    for (auto _ : state) {
        engine.notifications().post(nullptr, kName);
        benchmark::ClobberMemory();
    }
    if (listeners.front()->heard != static_cast<long>(state.iterations()))
        state.SkipWithError("an observer missed posts");
    reportPerObserver(state);
}
BENCHMARK(BM_PostTo60Observers);

// An animated object playing a long animation name, as the sender of real posts.
Brightfold::SimpleSprite& makeSender(engine::Engine& engine) {
    auto data = engine::SkeletonData::parse(
        R"({"name": "bench", "animations": [{"name": "bench_animal_idle_special_1", "duration": 9}]})",
        "bench.json", nullptr);
    auto& obj = engine.createObject("sender");
    auto& skeleton = obj.addComponent<engine::SkeletonAnimation>();
    skeleton.initialize(std::make_shared<const engine::SkeletonData>(std::move(*data)));
    skeleton.state()->setAnimation(0, "bench_animal_idle_special_1", true);
    return obj.addComponent<Brightfold::SimpleSprite>();
}

// For reference: the same post heard by 60 stock behaviour scripts, each of which looks up the
// sender's current animation (the work every animation begin/end does in a scene).
void BM_PostTo60Policies(benchmark::State& state) {
    engine::Engine engine;
    Brightfold::SimpleSprite& sender = makeSender(engine);
    for (int i = 0; i < kObservers; ++i)
        engine.createObject(numbered("p", i)).addComponent<Brightfold::SpriteTimelinePolicy>();
    engine.tick(1.f / 60.f);  // policies subscribe in start()
    if (engine.notifications().observerCount("simpleSpriteAnimationBegan") != kObservers) {
        state.SkipWithError("policies did not subscribe");
        return;
    }
    for (auto _ : state) {
        engine.notifications().post(&sender, "simpleSpriteAnimationBegan");
        benchmark::ClobberMemory();
    }
    reportPerObserver(state);
}
BENCHMARK(BM_PostTo60Policies);

}  // namespace

BENCHMARK_MAIN();
