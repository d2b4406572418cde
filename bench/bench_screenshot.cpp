// One screenshot of the farm yard at 1024x768 as `screenshot FILE` takes it: drawn offscreen by
// the player's scene renderer, encoded as PNG and written; and the encoding and writing alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/FrameCapture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The farm yard as the app starts it, settled for a second, with pictures going to a folder of
// their own.
struct Yard {
    Yard() {
        engine::Log::setEchoLevel(engine::LogLevel::Error);
        engine.device().setScreen(1024, 768);
        Brightfold::startApp(engine, {});
        loaded = engine.loadSceneNow("FarmScene");
        for (int i = 0; i < 60 && loaded; ++i) engine.tick(kFrame);
        std::filesystem::create_directories(folder);
        engine::setScreenshotFolder(folder);
    }
    ~Yard() {
        engine::setScreenshotFolder(".");
        std::filesystem::remove_all(folder);
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("farmbook-bench-shots-" + std::to_string(::getpid()));
    engine::Engine engine;
    player::FontBook fonts;
    player::FrameCapture capture{fonts};
    bool loaded = false;
};

void BM_ScreenshotFarmYard(benchmark::State& state) {
    Yard yard;
    yard.capture.installScreenshotHook();
    if (!yard.loaded) state.SkipWithError("FarmScene did not load");
    for (auto _ : state)
        if (yard.loaded && !engine::captureScreenshot(yard.engine, "shot.png"))
            state.SkipWithError("the screenshot was not written");
}
BENCHMARK(BM_ScreenshotFarmYard)->Unit(benchmark::kMillisecond);

void BM_EncodeAndWritePngFarmYard(benchmark::State& state) {
    Yard yard;
    const std::optional<engine::RgbaImage> picture =
        yard.loaded ? yard.capture.render(yard.engine) : std::nullopt;
    if (!picture) state.SkipWithError("the farm yard could not be drawn");
    for (auto _ : state)
        if (picture && !engine::writePng(yard.folder / "shot.png", *picture))
            state.SkipWithError("the picture was not written");
    if (picture) state.SetBytesProcessed(state.iterations() * picture->rgba.size());
}
BENCHMARK(BM_EncodeAndWritePngFarmYard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
