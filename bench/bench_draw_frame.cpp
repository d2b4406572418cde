// One drawn frame of the farm yard by the desktop player's scene renderer: offscreen on an SDL
// software renderer over a 1024x768 surface (draw alone, and tick plus draw), and in a real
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
