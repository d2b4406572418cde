// One scene change, farm yard -> start menu -> farm yard, through the transition object and the
// loading screen. Counters: the frames the loading screen was shown, the longest frame from full
// cover to the start of the fade-in (target: none over 16.7 ms), and the peak heap during the
// change against the heap with the farm yard alone. The content is copied into a temporary
// folder; a stand-in start menu is added there while the tree has none.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppComponents.h"
#include "app/flow/AutoFade.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Written as scenes/StartScene.json in the copy only when the copied content has no such file; a
// real start menu is never overwritten.
constexpr const char* kStartMenu = R"({"objects": [
 {"name": "Main Camera", "position": [0, 0, -10], "components": [
   {"type": "Camera", "orthographic": true, "orthographicSize": 3.84}]},
 {"name": "Canvas", "components": [
   {"type": "Canvas", "referenceResolution": [1024, 768], "matchWidthOrHeight": 1},
   {"type": "RectTransform"}],
  "children": [
   {"name": "Farm", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                   {"type": "UIImage"}]},
   {"name": "Fields", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                     {"type": "UIImage"}]},
   {"name": "Barn", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                   {"type": "UIImage"}]}]}]})";

// Owns the temporary folder for its whole life. Check ok() before using dir(), which stays empty
// when the folder could not be made.
class ContentCopy {
public:
    ContentCopy() {
        std::string pattern = (fs::temp_directory_path() / "farmbook-bench-XXXXXX").string();
        // mkdtemp fills in the X's inside the string itself, so the pattern must be a writable
        // copy.
        if (!mkdtemp(pattern.data())) return;
        // Set before the copying starts, so the destructor also removes a copy that failed
        // halfway.
        dir_ = pattern;
        std::error_code ec;
        fs::copy(FARMBOOK_CONTENT_DIR, dir_, fs::copy_options::recursive, ec);
        const fs::path start = dir_ / "scenes" / "StartScene.json";
        if (!ec && !fs::exists(start)) std::ofstream(start) << kStartMenu;
        ok_ = !ec;
    }
    ~ContentCopy() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }
    bool ok() const { return ok_; }

private:
    fs::path dir_;
    bool ok_ = false;
};

size_t heapInUse() { return mallinfo2().uordblks; }

// What one change cost; change() fills it, and the benchmark reuses the type to hold the worst of
// each figure.
struct Change {
    int loadingFrames = 0;
    double longestMs = 0;
    size_t peakHeap = 0;
};

// Runs frames until the transition to `scene` is over.
Change change(engine::Engine& e, const char* scene) {
    Brightfold::AutoFade::LoadLevel(e, scene, 0.5f, 0.5f, engine::Color{1, 1, 1, 1});
    Change c;
    bool covered = false;
    // At most 600 frames, 10 s of game time at 1/60 s each, so a transition that never ends cannot
    // hang the run.
    for (int i = 0; i < 600 && Brightfold::AutoFade::Fading(e); ++i) {
        const size_t fadeLines = e.trace().linesOf("fade").size();
        const auto t0 = std::chrono::steady_clock::now();
        e.tick(1.f / 60);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        // However many fade lines a frame adds, the flag flips once: the first such frame turns it
        // on, the next turns it off.
        if (e.trace().linesOf("fade").size() > fadeLines) covered = !covered;
        if (covered && e.sceneName() != scene) c.longestMs = std::max(c.longestMs, ms);
        if (e.sceneName() == Brightfold::AutoFade::LOADING_SCREEN) ++c.loadingFrames;
        c.peakHeap = std::max(c.peakHeap, heapInUse());
        // Cleared each frame, after the heap is read, or the kept lines would pile up and raise
        // the later heap readings.
        e.trace().clear();
    }
    return c;
}

void BM_SceneChange(benchmark::State& state) {
    // Static, so the content is copied once even if the library calls this function several times,
    // and removed at program exit.
    static ContentCopy content;
    if (!content.ok()) {
        state.SkipWithError("could not copy the content");
        return;
    }
    Change worst;
    size_t oneScene = 0;
    for (auto _ : state) {
        // A new engine per iteration starts each round from the same state. Its setup and settling
        // fall inside the timed loop, so the cost of the change itself is in the counters.
        engine::Engine e(engine::Engine::Options{content.dir(), 1});
        // change() finds the fade steps by counting trace lines, so the trace has to keep them.
        e.trace().setKeep(true);
        Brightfold::registerAppComponents(e.registry());
        e.settings().setString("isSoundOn", "on");
        if (!e.loadSceneNow("FarmScene")) {
            state.SkipWithError("no farm yard");
            return;
        }
        // One second of game time lets the yard settle before its heap is taken as the baseline.
        for (int i = 0; i < 60; ++i) e.tick(1.f / 60);
        oneScene = std::max(oneScene, heapInUse());
        for (const char* scene : {"StartScene", "FarmScene"}) {
            const Change c = change(e, scene);
            worst.loadingFrames = std::max(worst.loadingFrames, c.loadingFrames);
            worst.longestMs = std::max(worst.longestMs, c.longestMs);
            worst.peakHeap = std::max(worst.peakHeap, c.peakHeap);
        }
    }
    state.counters["loading_screen_frames"] = worst.loadingFrames;
    state.counters["longest_frame_ms"] = worst.longestMs;
    // Bytes divided by 1,048,576: a heap of 52,428,800 bytes shows as 50.
    state.counters["farm_yard_heap_MB"] = static_cast<double>(oneScene) / (1 << 20);
    state.counters["peak_heap_MB"] = static_cast<double>(worst.peakHeap) / (1 << 20);
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
