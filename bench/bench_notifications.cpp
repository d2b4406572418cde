// The cost of one post to 60 observers, per observer, beside 60 plain std::function calls.
// The hub's delivery should stay within 3x the plain calls with the trace off. Then the same
// through real behaviour scripts (at most 15 ns per script), a page of 300 animated objects
// heard by 300 scripts (ns per post per script), and the end of 300 scripts' subscriptions when
// they are destroyed (ns per script).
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

void reportPerObserver(benchmark::State& state, int observers = kObservers) {
    const double deliveries = static_cast<double>(state.iterations()) * observers;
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
Brightfold::SimpleSprite& makeSender(engine::Engine& engine, std::string name = "sender") {
    static const auto data = std::make_shared<
        const engine::SkeletonData>(*engine::SkeletonData::parse(
        R"({"name": "bench", "animations": [{"name": "bench_animal_idle_special_1", "duration": 9}]})",
        "bench.json", nullptr));
    auto& obj = engine.createObject(std::move(name));
    auto& skeleton = obj.addComponent<engine::SkeletonAnimation>();
    skeleton.initialize(data);
    skeleton.state()->setAnimation(0, "bench_animal_idle_special_1", true);
    return obj.addComponent<Brightfold::SimpleSprite>();
}

// Stock behaviour scripts, subscribed once the frame has run their start.
std::vector<Brightfold::SpriteTimelinePolicy*> addPolicies(engine::Engine& engine, int count) {
    std::vector<Brightfold::SpriteTimelinePolicy*> policies;
    for (int i = 0; i < count; ++i)
        policies.push_back(&engine.createObject(numbered("p", i))
                                .addComponent<Brightfold::SpriteTimelinePolicy>());
    engine.tick(1.f / 60.f);
    return policies;
}

bool subscribed(engine::Engine& engine, int count) {
    return engine.notifications().observerCount("simpleSpriteAnimationBegan") == count;
}

// For reference: the same post heard by 60 stock behaviour scripts, each of which looks up the
// sender's current animation (the work every animation begin/end does in a scene).
void BM_PostTo60Policies(benchmark::State& state) {
    engine::Engine engine;
    Brightfold::SimpleSprite& sender = makeSender(engine);
    addPolicies(engine, kObservers);
    if (!subscribed(engine, kObservers)) {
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

constexpr int kPage = 300;  // animated objects, and scripts, on one page

// Each post comes from the next of the page's objects and reaches every script.
void BM_PagePostPerScript(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Brightfold::SimpleSprite*> senders;
    for (int i = 0; i < kPage; ++i) senders.push_back(&makeSender(engine, numbered("s", i)));
    addPolicies(engine, kPage);
    if (!subscribed(engine, kPage)) {
        state.SkipWithError("policies did not subscribe");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        engine.notifications().post(senders[next], "simpleSpriteAnimationBegan");
        next = (next + 1) % senders.size();
        benchmark::ClobberMemory();
    }
    reportPerObserver(state, kPage);
}
BENCHMARK(BM_PagePostPerScript);

// Destroying a page's scripts: each ends its own five subscriptions.
void BM_DestroyScriptsPerScript(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        auto policies = addPolicies(engine, kPage);
        state.ResumeTiming();
        for (auto* p : policies) engine.destroy(p->gameObject());
        engine.tick(1.f / 60.f);
    }
    if (!subscribed(engine, 0)) state.SkipWithError("subscriptions outlived their scripts");
    reportPerObserver(state, kPage);
}
BENCHMARK(BM_DestroyScriptsPerScript);

}  // namespace

BENCHMARK_MAIN();
