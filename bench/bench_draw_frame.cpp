// One drawn frame of the farm yard by the desktop player's scene renderer: offscreen on an SDL
// software renderer over a 1024x768 surface (draw alone, with a menu's worth of interface over
// it, and tick plus draw), and in a real
// window when a display is there (the frame rate it holds, presenting each frame; skipped where
// SDL falls back to a driver that shows nothing). Each reports the process's peak memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/SceneRenderer.h"
#include "player/desktop/SdlCanvas.h"
#include "player/desktop/Window.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr float kFrame = 1.f / 60.f;

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB
}

// The farm yard as the app starts it, settled for a second.
struct Yard {
    Yard() {
        engine::Log::setEchoLevel(engine::LogLevel::Error);
        engine.device().setScreen(kWidth, kHeight);
        Brightfold::startApp(engine, {});
        loaded = engine.loadSceneNow("FarmScene");
        for (int i = 0; i < 60 && loaded; ++i) engine.tick(kFrame);
    }
    engine::Engine engine;
    bool loaded = false;
};

struct Offscreen {
    Offscreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) {
            canvas = std::make_unique<player::SdlCanvas>(renderer, fonts);
            canvas->setSize({kWidth, kHeight});
        }
    }
    ~Offscreen() {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void draw(engine::Engine& engine) {
        canvas->begin();
        player::SceneRenderer::draw(engine, *canvas);
        canvas->endFrame();
        SDL_RenderFlush(renderer);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    player::FontBook fonts;
    std::unique_ptr<player::SdlCanvas> canvas;
};

// A menu over the yard: a dimming backdrop, a title, and a grid of 19 buttons, each a panel
// with a label (40 items).
void addMenu(engine::Engine& engine) {
    engine::GameObject& root = engine.createObject("Menu");
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.referenceResolution = {kWidth, kHeight};
    canvas.matchWidthOrHeight = 1;
    root.addComponent<engine::RectTransform>();
    auto element = [&](const char* name, engine::Vec2 at, engine::Vec2 size) -> auto& {
        engine::GameObject& o = engine.createObject(name, &root);
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    };
    element("Backdrop", {0, 0}, {kWidth, kHeight}).addComponent<engine::UIImage>().color = {0, 0, 0,
                                                                                            0.4f};
    auto& title = element("Title", {0, 320}, {600, 80}).addComponent<engine::UIText>();
    title.text = "Choose a scene";
    title.fontSize = 48;
    title.alignment = engine::TextAnchor::MiddleCenter;
    for (int i = 0; i < 19; ++i) {
        const engine::Vec2 at{-400.f + 200.f * static_cast<float>(i % 5),
                              200.f - 120.f * static_cast<float>(i / 5)};
        auto& panel = element("Button", at, {180, 100}).addComponent<engine::UIImage>();
        panel.sprite = "button_bg";
        panel.sliced = true;
        panel.color = {1, 0.9f, 0.6f, 0.9f};
        auto& label = element("Label", at, {170, 90}).addComponent<engine::UIText>();
        label.text = "Scene number " + std::to_string(i + 1);
        label.fontSize = 22;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.color = {0.2f, 0.1f, 0, 1};
    }
    engine.tick(kFrame);
}

bool ready(benchmark::State& state, const Yard& yard, bool drawable) {
    if (!yard.loaded)
        state.SkipWithError("FarmScene did not load");
    else if (!drawable)
        state.SkipWithError(SDL_GetError());
    return yard.loaded && drawable;
}

void BM_DrawFarmYardOffscreen(benchmark::State& state) {
    Yard yard;
    Offscreen out;
    if (!ready(state, yard, out.canvas != nullptr)) return;
    for (auto _ : state) out.draw(yard.engine);
    reportPeakMemory(state);
}
BENCHMARK(BM_DrawFarmYardOffscreen)->Unit(benchmark::kMillisecond);

void BM_DrawFarmYardWithMenuOffscreen(benchmark::State& state) {
    Yard yard;
    Offscreen out;
    if (!ready(state, yard, out.canvas != nullptr)) return;
    addMenu(yard.engine);
    for (auto _ : state) out.draw(yard.engine);
    reportPeakMemory(state);
}
BENCHMARK(BM_DrawFarmYardWithMenuOffscreen)->Unit(benchmark::kMillisecond);

// What the player does each frame, short of presenting it.
void BM_TickAndDrawFarmYardOffscreen(benchmark::State& state) {
    Yard yard;
    Offscreen out;
    if (!ready(state, yard, out.canvas != nullptr)) return;
    for (auto _ : state) {
        yard.engine.tick(kFrame);
        out.draw(yard.engine);
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_TickAndDrawFarmYardOffscreen)->Unit(benchmark::kMillisecond);

// A 1024x768 window with the renderer SDL picks, no vsync: iterations per second is the frame
// rate it can hold. Skipped without a display.
void BM_TickDrawPresentFarmYardWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    if (!player::Window::driverShowsWindows()) {  // its frame rate would be no window's
        state.SkipWithError(
            (std::string("no display: SDL's ") + SDL_GetCurrentVideoDriver() + " driver").c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    Yard yard;
    SDL_Window* window = SDL_CreateWindow("farmbook bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    {
        player::FontBook fonts;
        std::unique_ptr<player::SdlCanvas> canvas;
        if (renderer) {
            SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
            canvas = std::make_unique<player::SdlCanvas>(renderer, fonts);
            canvas->setSize({kWidth, kHeight});
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            state.SetLabel(info.name ? info.name : "?");
        }
        if (ready(state, yard, canvas != nullptr)) {
            for (auto _ : state) {
                SDL_PumpEvents();
                yard.engine.tick(kFrame);
                canvas->begin();
                player::SceneRenderer::draw(yard.engine, *canvas);
                canvas->endFrame();
                SDL_RenderPresent(renderer);
            }
            state.SetItemsProcessed(state.iterations());  // frames: items_per_second = fps
            reportPeakMemory(state);
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_TickDrawPresentFarmYardWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
