// Loading a 150-object page from its file, waking included; it should take under 30 ms.
// The content (scene and skeleton) is generated into a fresh temporary folder at start, so
// nothing large is kept in the tree.
//
// Pages of 1,000 and 10,000 touchable objects: the first frame after their load, their unload
// and an engine's teardown should cost per object at 10,000 at most 1.5x what they cost at
// 1,000; unloading 10,000 objects should take under 50 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppComponents.h"
#include "engine/core/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 150;
constexpr const char* kScene = "Bench";

// Appends rather than "literal" + string, which trips a false -Wrestrict in g++ 12 at -O2.
std::string numbered(std::string prefix, int i) {
    prefix += std::to_string(i);
    return prefix;
}

nlohmann::json skeletonFile() {
    return {{"name", "bench_animal"},
            {"animations",
             {{{"name", "bench_animal_idle_loop"},
               {"duration", 2.0},
               {"events", {{{"name", "step"}, {"time", 0.5}}}}},
              {{"name", "bench_animal_idle_special_1"}, {"duration", 1.0}},
              {{"name", "bench_animal_idle_special_2"}, {"duration", 1.5}},
              {{"name", "bench_animal_ontouch_1"}, {"duration", 1.2}}}},
            {"skins", {"default", "night"}},
            {"mix", {{"default", 0.1}}},
            {"start", {{"animation", "bench_animal_idle_loop"}, {"loop", true}}}};
}

// count animated objects under "SceneGameObjects"; touchable ones carry a collider. A scripted
// page adds a behaviour script per ten objects, each hearing the objects' notifications.
nlohmann::json sceneFile(int count, bool touchable, bool scripted = false) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const std::string name = numbered("animal_", i);
        nlohmann::json components = {{{"type", "SkeletonAnimation"},
                                      {"skeleton", "bench_animal"},
                                      {"animation", "bench_animal_idle_loop"},
                                      {"sortingOrder", i}},
                                     {{"type", "SimpleSprite"},
                                      {"descriptorID", name},
                                      {"timeScale", 1.0},
                                      {"specificTouchAnimation", "bench_animal_ontouch_1"}}};
        if (touchable) components.push_back({{"type", "BoxCollider2D"}, {"size", {0.9, 0.7}}});
        children.push_back({{"name", name},
                            {"position", {(i % 15) - 7.0, (i / 15) - 5.0, 0}},
                            {"components", components}});
    }
    nlohmann::json scene = {{"objects", {{{"name", "SceneGameObjects"}, {"children", children}}}}};
    if (!scripted) return scene;
    nlohmann::json policies = nlohmann::json::array();
    for (int i = 0; i < count / 10; ++i)
        policies.push_back({{"name", numbered("policy_", i)},
                            {"components", {{{"type", "SpriteTimelinePolicy"}}}}});
    scene["objects"].push_back({{"name", "Policies"}, {"children", policies}});
    return scene;
}

// The scene of count touchable objects, with or without behaviour scripts.
std::string scaleScene(int64_t count, bool scripted) {
    return numbered(scripted ? "Scripted" : "Scale", static_cast<int>(count));
}
constexpr int kScales[] = {1000, 10000};

bool writeJson(const fs::path& path, const nlohmann::json& doc) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path);
    out << doc.dump(1);
    return static_cast<bool>(out);
}

// A private content folder, removed when the program ends.
class ContentDir {
public:
    ContentDir() {
        std::string pattern = (fs::temp_directory_path() / "farmbook-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        const fs::path scenes = dir_ / "scenes";
        ok_ = writeJson(dir_ / "skeletons" / "bench_animal.json", skeletonFile()) &&
              writeJson(scenes / (std::string(kScene) + ".json"), sceneFile(kObjects, false)) &&
              writeJson(scenes / "Empty.json", {{"objects", nlohmann::json::array()}});
        for (int count : kScales)
            for (bool scripted : {false, true})
                ok_ = ok_ && writeJson(scenes / (scaleScene(count, scripted) + ".json"),
                                       sceneFile(count, true, scripted));
    }
    ~ContentDir() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
    bool ok_ = false;
};

const ContentDir& content() {
    static ContentDir dir;
    return dir;
}

std::unique_ptr<engine::Engine> makeEngine() {
    auto e = std::make_unique<engine::Engine>(engine::Engine::Options{content().path(), 1});
    Brightfold::registerAppComponents(e->registry());
    return e;
}

bool loaded(engine::Engine& e) {
    const engine::GameObject* parent = e.find("SceneGameObjects");
    return parent && static_cast<int>(parent->children().size()) == kObjects;
}

// The honest figure: a fresh engine each time, so the scene and skeleton files are read and
// parsed inside the measured load.
void BM_LoadSceneFromFile(benchmark::State& state) {
    if (!content().ok()) {
        state.SkipWithError("could not write the bench content");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto e = makeEngine();
        state.ResumeTiming();
        const bool ok = e->loadSceneNow(kScene);
        state.PauseTiming();
        if (!ok || !loaded(*e)) {
            state.SkipWithError("the scene did not load");
            break;
        }
        e.reset();  // tearing down is not part of the load
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneFromFile)->Unit(benchmark::kMillisecond);

// Reloading in one engine: files come from the resource cache, and the old page is unloaded
// inside the measure (as a page change does).
void BM_ReloadSceneCached(benchmark::State& state) {
    if (!content().ok()) {
        state.SkipWithError("could not write the bench content");
        return;
    }
    auto e = makeEngine();
    if (!e->loadSceneNow(kScene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) {
        if (!e->loadSceneNow(kScene)) {
            state.SkipWithError("the scene did not load");
            break;
        }
    }
}
BENCHMARK(BM_ReloadSceneCached)->Unit(benchmark::kMillisecond);

// Load plus the first frame, where every object's start() runs.
void BM_LoadSceneAndFirstFrame(benchmark::State& state) {
    if (!content().ok()) {
        state.SkipWithError("could not write the bench content");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto e = makeEngine();
        state.ResumeTiming();
        const bool ok = e->loadSceneNow(kScene);
        e->tick(1.f / 60.f);
        state.PauseTiming();
        if (!ok || !loaded(*e)) {
            state.SkipWithError("the scene did not load");
            break;
        }
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

// The measured step on an engine holding a loaded page of range(0) objects, with behaviour
// scripts when range(1) is 1: what comes before it (loading, and running the first frame when
// started) and the teardown after it are not timed.
template <class Step>
void onLoadedPage(benchmark::State& state, bool started, Step step) {
    if (!content().ok()) {
        state.SkipWithError("could not write the bench content");
        return;
    }
    const int64_t count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto e = makeEngine();
        if (!e->loadSceneNow(scaleScene(count, state.range(1) != 0))) {
            state.SkipWithError("the scene did not load");
            break;
        }
        if (started) e->tick(1.f / 60.f);
        state.ResumeTiming();
        step(e);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every object's start() runs in it.
void BM_FirstFrameAfterLoad(benchmark::State& state) {
    onLoadedPage(state, false, [](auto& e) { e->tick(1.f / 60.f); });
}

// A page change to an empty scene: the unload is nearly all of it.
void BM_UnloadScene(benchmark::State& state) {
    onLoadedPage(state, true, [](auto& e) { e->loadSceneNow("Empty"); });
}

void BM_TearDownEngine(benchmark::State& state) {
    onLoadedPage(state, true, [](auto& e) { e.reset(); });
}

// Without scripts the hub has no observers; with them every destroyed component's walk of the
// hub's channels shows in unload and teardown.
void scaled(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 10000}, {0, 1}})
        ->ArgNames({"objects", "scripts"})
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_FirstFrameAfterLoad)->Apply(scaled);
BENCHMARK(BM_UnloadScene)->Apply(scaled);
BENCHMARK(BM_TearDownEngine)->Apply(scaled);

}  // namespace

BENCHMARK_MAIN();
