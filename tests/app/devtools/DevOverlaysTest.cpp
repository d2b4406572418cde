/*
 * Runs the frame rate display and the screenshot taker in a headless world. Simulated time,
 * injected clicks and key states drive them, and the results are read back from the drawn GUI
 * items, the engine's target frame rate, the saved files and the trace.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/devtools/DisplayFPS.h"
#include "app/devtools/TakeScreener.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using Brightfold::DisplayFPS;
using testing_support::World;

TEST(DisplayFPSTest, ShowsTheRateOfTheLastInterval) {
    struct Case {
        float timeScale;
        float fps;
        const char* label;
    };
    // With time stopped by a scale of 0 the display must show 0, although frames go on running.
    for (const Case c : {Case{1, 60, "60"}, Case{0, 0, "0"}}) {
        SCOPED_TRACE(c.label);
        World w;
        w.engine.setTimeScale(c.timeScale);
        auto& fps = w.engine.createObject("fps").addComponent<DisplayFPS>();
        w.seconds(0.6f);
        EXPECT_NEAR(fps.currentFPS, c.fps, 1e-2f);
        const auto& items = w.engine.room<engine::ImmediateGui>().items();
        // The label comes first, followed by the two buttons.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].text, c.label);
        EXPECT_EQ(items[0].rect, (engine::Rect{10, 5, 40, 20}));
        EXPECT_EQ(items[0].color, (engine::Color{0, 0, 0, 1}));
    }
}

TEST(DisplayFPSTest, TheButtonsSetTheTargetFrameRate) {
    World w;
    auto& fps = w.engine.createObject("fps").addComponent<DisplayFPS>();
    auto& gui = w.engine.room<engine::ImmediateGui>();
    // A click is queued first and takes effect in the next frame, while the buttons are drawn.
    gui.injectClick({60, 15});
    w.frames(1);
    EXPECT_EQ(w.engine.targetFrameRate(), 30);
    gui.injectClick({130, 15});
    w.frames(1);
    EXPECT_EQ(w.engine.targetFrameRate(), 0);
    fps.showButtons = false;
    w.frames(1);
    EXPECT_EQ(gui.items().size(), 1u);
}

TEST(TakeScreenerTest, EachPressOfKSavesTheNextNumberedPicture) {
    const fs::path dir =
        fs::temp_directory_path() / ("farmbook-screener-" + std::to_string(::getpid()));
    // Process ids get reused, and pictures left by an earlier run would satisfy the existence
    // checks below.
    fs::remove_all(dir);
    engine::setScreenshotFolder(dir);
    World w;
    w.engine.device().setScreen(16, 8);
    auto& taker = w.engine.createObject("screener").addComponent<Brightfold::TakeScreener>();
    // Set before the first frame, so that the three presses save numbers 5, 6 and 7.
    taker.startNumber = 5;
    w.frames(1);
    for (int i = 0; i < 3; ++i) {
        w.engine.input().setKey(engine::Key::K, true);
        w.frames(2);  // held: one picture per press
        w.engine.input().setKey(engine::Key::K, false);
        w.frames(1);
    }
    // The folder is a setting outside the world, so it is put back before an assertion can leave
    // the test early.
    engine::setScreenshotFolder(".");
    for (const char* name : {"Screenshot5.png", "Screenshot6.png", "Screenshot7.png"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_FALSE(fs::exists(dir / "Screenshot8.png"));
    // Holds the number of the next picture: 5 plus three presses.
    EXPECT_EQ(taker.number, 8);
    const auto lines = w.engine.trace().linesOf("screenshot");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("scale":2)"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
