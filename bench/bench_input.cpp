// Input routing and hit testing over 150 colliders: one frame in which finger 0 lands on the
// page (the press router hit-tests every collider under it and picks the front-most), and the
// bare point query the routers use.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kColliders = 150;

struct Pressed : engine::Component {
    int downs = 0;
    void onMouseDown() override { ++downs; }
};

// 150 overlapping touch areas in a 15 x 10 grid, each with a renderer to sort by.
struct Page {
    engine::Engine engine;
    Page() {
        auto& cam = engine.createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<engine::Camera>().orthographicSize = 3.84f;
        for (int i = 0; i < kColliders; ++i) {
            std::string name = "thing_";
            name += std::to_string(i);
            auto& o = engine.createObject(name);
            o.transform().setPosition({-4.5f + 0.65f * static_cast<float>(i % 15),
                                       -3.f + 0.65f * static_cast<float>(i / 15), 0});
            o.addComponent<engine::SpriteRenderer>().sortingOrder = i % 7;
            o.addComponent<engine::BoxCollider2D>().size = {1.5f, 1.5f};
            o.addComponent<Pressed>();
        }
        engine.tick(1 / 60.f);
    }
};

void BM_PressFrame(benchmark::State& state) {
    Page page;
    bool down = false;
    for (auto _ : state) {
        down = !down;  // lands on one frame, lifts on the next: every other frame hit-tests
        page.engine.input().setFinger(0, down, {512, 384});
        page.engine.tick(1 / 60.f);
    }
    state.SetLabel("150 colliders, a press every other frame");
}
BENCHMARK(BM_PressFrame);

void BM_OverlapPoint(benchmark::State& state) {
    Page page;
    std::vector<engine::Collider2D*> hits;
    for (auto _ : state) {
        const int n = engine::Physics2D::overlapPointNonAlloc(page.engine, {0.2f, 0.1f}, hits, 10);
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel("150 colliders, up to 10 results");
}
BENCHMARK(BM_OverlapPoint);

}  // namespace

BENCHMARK_MAIN();
