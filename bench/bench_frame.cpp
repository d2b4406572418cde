// One frame of a busy page: 150 idling animated objects (idle loop plus idle specials on their
// timers) and 60 behaviour scripts subscribed to every animated object's notifications. The
// idle frame should stay under 100 us.
//
// The same page grown to 1,000 and 10,000 touchable objects (a collider each): the cost per
// object at 10,000 should stay within 1.5x the cost at 1,000, and the worst frame at 1,000 (the
// one where all their idle timers fire together) within 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/SimpleSprite.h"
#include "app/core/SpriteTimelinePolicy.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int kSprites = 150;
constexpr int kPolicies = 60;
constexpr float kFrame = 1.f / 60.f;

// Appends rather than "literal" + string, which trips a false -Wrestrict in g++ 12 at -O2.
std::string numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

std::shared_ptr<const engine::SkeletonData> benchSkeleton() {
    const nlohmann::json doc = {{"name", "bench_animal"},
                                {"animations",
                                 {{{"name", "bench_animal_idle_loop"}, {"duration", 2.0}},
                                  {{"name", "bench_animal_idle_special_1"}, {"duration", 1.0}},
                                  {{"name", "bench_animal_idle_special_2"}, {"duration", 1.5}},
                                  {{"name", "bench_animal_ontouch_1"}, {"duration", 1.2}}}},
                                {"skins", {"default"}},
                                {"mix", {{"default", 0.1}}}};
    auto data = engine::SkeletonData::parse(doc.dump(), "bench_animal.json", nullptr);
    return data ? std::make_shared<const engine::SkeletonData>(std::move(*data)) : nullptr;
}

struct Page {
    explicit Page(int count = kSprites, bool colliders = false) {
        auto data = benchSkeleton();
        auto& parent = engine.createObject("SceneGameObjects");
        for (int i = 0; i < count; ++i) {
            auto& obj = engine.createObject(numbered("animal_", i), &parent);
            auto& skeleton = obj.addComponent<engine::SkeletonAnimation>();
            skeleton.initialize(data);
            skeleton.state()->setAnimation(0, "bench_animal_idle_loop", true);
            sprites.push_back(&obj.addComponent<Brightfold::SimpleSprite>());
            if (colliders) obj.addComponent<engine::BoxCollider2D>();
        }
        auto& policies = engine.createObject("Policies");
        for (int i = 0; i < kPolicies; ++i)
            engine.createObject(numbered("policy_", i), &policies)
                .addComponent<Brightfold::SpriteTimelinePolicy>();
        for (int i = 0; i < 10; ++i) engine.tick(kFrame);  // everything has started
    }
    bool ready() {
        return !engine.trace().enabled() &&
               engine.notifications().observerCount("simpleSpriteAnimationEnded") == kPolicies;
    }
    engine::Engine engine;
    std::vector<Brightfold::SimpleSprite*> sprites;
};

// Ticks one frame per iteration; beside the mean, reports the slow tail (frames where many
// idle-special timers fire together).
template <class BeforeTick>
void runFrames(benchmark::State& state, Page& page, BeforeTick before) {
    if (!page.ready()) {
        state.SkipWithError("scene not ready (trace on or policies not subscribed)");
        return;
    }
    std::vector<double> took;
    took.reserve(1 << 16);
    uint64_t n = 0;
    for (auto _ : state) {
        before(n++);
        const auto t0 = std::chrono::steady_clock::now();
        page.engine.tick(kFrame);
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - t0;
        took.push_back(d.count());
    }
    if (took.empty()) return;
    std::sort(took.begin(), took.end());
    state.counters["p99_frame_us"] = took[took.size() * 99 / 100];
    state.counters["worst_frame_us"] = took.back();
    state.counters["game_seconds"] = page.engine.time();
}

void BM_IdleFrame(benchmark::State& state) {
    Page page;
    runFrames(state, page, [](uint64_t) {});
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// The same page with one object touched every half second (a child's pace).
void BM_FrameWithTouches(benchmark::State& state) {
    Page page;
    runFrames(state, page, [&page](uint64_t n) {
        if (n % 30 == 0) page.sprites[(n / 30) % kSprites]->playTouchAnimation(0.f);
    });
}
BENCHMARK(BM_FrameWithTouches)->Unit(benchmark::kMicrosecond);

// range(0) idling touchable objects. The idle timers fire together every 3 s of game time, so a
// fixed 400 frames (6.7 s) hold two such frames.
void BM_IdleObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Page page(count, true);
    runFrames(state, page, [](uint64_t) {});
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleObjects)->Arg(1000)->Arg(10000)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
