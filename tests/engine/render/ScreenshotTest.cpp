/*
 * Takes screenshots into a temporary folder and inspects the picture, the log and the trace.
 * Without a hook, the capture fills a picture with the cameras' background colours; with one, the
 * hook receives the full path and scale and decides the result. The folder and the hook are global
 * settings, so a guard object sets them up and puts them back for each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using testing_support::World;

// A fresh folder for one test's pictures, and the screenshot folder pointed at it meanwhile.
struct ScreenshotFolder {
    fs::path dir;
    // The process id keeps test processes running side by side out of each other's folder.
    // Whatever an earlier run left under the same name is removed first.
    explicit ScreenshotFolder(const char* name)
        : dir(fs::temp_directory_path() / ("farmbook-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setScreenshotFolder(dir);
    }
    // Both settings outlive the test, so they are reset here. That also drops a hook that refers
    // to the test's local variables.
    ~ScreenshotFolder() {
        engine::setScreenshotFolder(".");
        engine::setScreenshotHook({});
        fs::remove_all(dir);
    }
};

TEST(ScreenshotTest, WithoutAPlayerThePictureHoldsTheCameraBackgrounds) {
    ScreenshotFolder folder("backgrounds");
    World w;
    w.engine.device().setScreen(40, 20);
    auto& main = w.engine.createObject("Main Camera").addComponent<engine::Camera>();
    main.backgroundColor = {0, 0, 1, 1};
    auto& right = w.engine.createObject("Right").addComponent<engine::Camera>();
    // The right half of the screen: at scale 2 the picture is 80 wide, so this camera covers x
    // from 40 to 79. That is why x = 10 and x = 70 are sampled below.
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.depth = 1;
    right.backgroundColor = {1, 0, 0, 1};
    engine::LogCapture log;
    // The guard makes just the top folder, so the capture has to create "shots" itself.
    ASSERT_TRUE(engine::captureScreenshot(w.engine, "shots/s.png", 2));
    EXPECT_TRUE(log.contains("art is drawn by the player"));

    const auto shot = engine::readImage(folder.dir / "shots/s.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 80);
    EXPECT_EQ(shot->height, 40);
    EXPECT_EQ(shot->at(10, 10)[2], 255);  // left half: the main camera's blue
    EXPECT_EQ(shot->at(70, 10)[0], 255);  // right half: the deeper camera's red on top
    // No blue left means the camera with the higher depth replaced the one below instead of mixing
    // with it.
    EXPECT_EQ(shot->at(70, 10)[2], 0);
}

TEST(ScreenshotTest, NamesThatLeaveTheFolderAreRefused) {
    ScreenshotFolder folder("refused");
    World w;
    w.engine.device().setScreen(8, 8);
    engine::LogCapture log;
    // The last name first goes down a folder and then up two, so looking at its beginning is not
    // enough to refuse it.
    for (const char* name : {"../escape.png", "/tmp/escape.png", "", "a/../../b.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::captureScreenshot(w.engine, name));
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 4);
    EXPECT_FALSE(fs::exists(folder.dir.parent_path() / "escape.png"));
    const auto lines = w.engine.trace().linesOf("screenshot");
    // Refused captures are traced as well, one line per name.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("ok":false)"), std::string::npos);
}

TEST(ScreenshotTest, TheInstalledHookTakesThePicture) {
    ScreenshotFolder folder("hook");
    World w;
    std::string seenFile;
    int seenScale = 0;
    engine::setScreenshotHook([&](engine::Engine&, const std::string& file, int scale) {
        seenFile = file;
        seenScale = scale;
        // The hook's false must come back as the result of captureScreenshot(), with no picture
        // written in its stead.
        return false;
    });
    EXPECT_FALSE(engine::captureScreenshot(w.engine, "Screenshot0.png", 2));
    EXPECT_EQ(seenFile, (folder.dir / "Screenshot0.png").string());
    EXPECT_EQ(seenScale, 2);
    EXPECT_FALSE(fs::exists(folder.dir / "Screenshot0.png"));
}

}  // namespace
