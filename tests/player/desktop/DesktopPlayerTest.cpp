// The farmbook program headless: a script plays as in the runner, with real pictures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/DesktopPlayer.h"
#include "player/desktop/HeadlessRun.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

// How many colours a picture file shows (0 when it does not decode).
size_t coloursIn(const fs::path& file) {
    // A picture that does not decode counts as 0 colours, so a "more than 100" check also proves
    // that the file is readable.
    const auto picture = engine::readImage(file);
    if (!picture) return 0;
    std::set<int> colours;
    // Four bytes make a pixel, and i + 3 < size stops before an incomplete last one. The colour is
    // packed into one int without its alpha: red 1, green 2, blue 3 gives 65536 + 512 + 3 = 66051.
    for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4)
        colours.insert(picture->rgba[i] << 16 | picture->rgba[i + 1] << 8 | picture->rgba[i + 2]);
    return colours.size();
}

// A file that cannot be opened gives an empty list, not an error, so callers check the number of
// lines before they rely on the contents.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(DesktopPlayerTest, TheHeadlessTourTracesAsInTheRunnerAndLeavesRealPictures) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folders.
    const fs::path dir =
        fs::temp_directory_path() / ("farmbook-player-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The screenshot folder is a setting of the engine as a whole, not of one run, so it is put
    // back for the tests that follow.
    const fs::path before = engine::screenshotFolder();
    engine::setScreenshotFolder(dir);
    // Both runs get the same scene and script and differ in the trace's file name alone, which is
    // what makes their traces comparable line by line.
    auto args = [&](const std::string& trace) {
        return std::vector<std::string>{
            "--scene",  "FarmScene",
            "--script", testing_support::sourcePath("content/scripts/tour.txt"),
            "--trace",  (dir / trace).string()};
    };
    std::ostringstream err;
    EXPECT_EQ(player::runHeadless(args("runner.trace"), err), 0) << err.str();
    // farmbook-run's picture is the drawn yard.
    EXPECT_GT(coloursIn(dir / "tour/01_yard.png"), 100u);
    // With the runner's pictures gone, the picture checks further down can be met only by files
    // the player wrote.
    fs::remove_all(dir / "tour");
    auto playerArgs = args("player.trace");
    playerArgs.push_back("--headless");
    EXPECT_EQ(player::runPlayer(playerArgs, err), 0) << err.str();
    engine::setScreenshotFolder(before);

    const auto runnerLines = linesOf(dir / "runner.trace");
    // Without this, two empty traces would count as equal.
    EXPECT_GT(runnerLines.size(), 100u);
    EXPECT_EQ(linesOf(dir / "player.trace"), runnerLines);
    // The player's picture is the drawn yard.
    EXPECT_GT(coloursIn(dir / "tour/01_yard.png"), 100u);
    EXPECT_TRUE(fs::exists(dir / "tour/06_after_the_sun.png"));
    fs::remove_all(dir);
}

// An environment variable set (or, for null, removed) for one test.
struct ScopedEnv {
    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // literals.
    const char* name;
    // Empty means the variable did not exist before, which is not the same as existing with an
    // empty value; the destructor removes it in the one case and sets it in the other.
    std::optional<std::string> old;
    ScopedEnv(const char* n, const char* value) : name(n) {
        // Copied before the change below, because setenv and unsetenv may invalidate what getenv
        // returned.
        if (const char* v = std::getenv(n)) old = v;
        if (value)
            ::setenv(n, value, 1);
        else
            ::unsetenv(n);
    }
    ~ScopedEnv() {
        if (old)
            ::setenv(name, old->c_str(), 1);
        else
            ::unsetenv(name);
    }
};

#if defined(__SANITIZE_ADDRESS__)
// SDL's video loads the system's graphics and bus libraries, whose own allocations LeakSanitizer
// reports once SDL unloads them; the player's own memory is checked by the headless tests.
using SystemLeaksIgnored = __lsan::ScopedDisabler;
#else
// An empty type, so that the fixture can declare the same member in builds without the sanitizer.
struct SystemLeaksIgnored {};
#endif

// Tests that start SDL's video; SDL lets go of what it holds only in SDL_Quit.
struct DesktopWindow : ::testing::Test {
    SystemLeaksIgnored ignored;
    // The destructor's body runs before the members are destroyed, so SDL_Quit still happens while
    // leaks are being ignored. The variables of a derived fixture are restored even earlier,
    // before SDL_Quit.
    ~DesktopWindow() override { SDL_Quit(); }
};

// SDL's offscreen driver draws windows as a display would, with nobody watching; its software
// renderer keeps the graphics drivers out of it.
struct OffscreenWindow : DesktopWindow {
    // Members of the fixture, so they are in place before the test's body has runPlayer start
    // SDL's video.
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"}, renderer{"SDL_RENDER_DRIVER", "software"},
        display{"DISPLAY", ":0"};
};

TEST_F(OffscreenWindow, AScreenshotIsWhatTheWindowShowsAtItsSize) {
    const fs::path dir =
        fs::temp_directory_path() / ("farmbook-window-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before the player reads it. Its quit is what makes runPlayer return.
    std::ofstream(dir / "shot.txt") << "frames 2\nscreenshot window.png\nquit\n";
    const fs::path before = engine::screenshotFolder();
    engine::setScreenshotFolder(dir);
    std::ostringstream err;
    // A screen larger than the display: the window opens smaller, keeping its shape.
    EXPECT_EQ(player::runPlayer({"--scene", "FarmScene", "--screen", "4096x3072", "--script",
                                 (dir / "shot.txt").string()},
                                err),
              0)
        << err.str();
    engine::setScreenshotFolder(before);
    const auto picture = engine::readImage(dir / "window.png");
    ASSERT_TRUE(picture);
    EXPECT_LT(picture->width, 4096);
    // 4096 / 3072 is 4/3; the tolerance leaves room for a window rounded to whole pixels, as
    // 1025x768 would give 1.3346 instead of 1.3333.
    EXPECT_NEAR(static_cast<double>(picture->width) / picture->height, 4.0 / 3.0, 0.01);
    EXPECT_GT(coloursIn(dir / "window.png"), 100u);
    fs::remove_all(dir);
}

TEST_F(OffscreenWindow, ClosingTheWindowQuitsTheApp) {
    const fs::path dir = fs::temp_directory_path() / ("farmbook-close-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The script has no quit, so the run has to end through the close event pushed below.
    std::ofstream(dir / "one.txt") << "frames 1\n";
    player::DesktopServices services;
    services.attach = [](engine::Engine& e) {  // closes the window a few live frames later
        e.addPhaseHook(engine::Phase::Input, [&e] {
            // The hook runs in the input phase of each frame; comparing with one exact frame
            // number makes it push a single close event.
            if (e.frameCount() != 4) return;
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        });
    };
    std::ostringstream err;
    EXPECT_EQ(player::runPlayer({"--scene", "DemoScene", "--script", (dir / "one.txt").string(),
                                 "--trace", (dir / "trace").string()},
                                err, services),
              0)
        << err.str();
    const auto lines = linesOf(dir / "trace");
    // At least two lines are needed, or size() - 2 below would wrap round to a huge index.
    ASSERT_GE(lines.size(), 2u);
    // The order at the end matters: the app's saved value is the last line but one and the quit,
    // in frame 4, closes the trace.
    EXPECT_NE(lines[lines.size() - 2].find(R"("key":"FIRST_TIME_LAUNCHED","value":"0")"),
              std::string::npos);
    EXPECT_NE(lines.back().find(R"("f":4,"ev":"quit")"), std::string::npos) << lines.back();
    fs::remove_all(dir);
}

TEST_F(DesktopWindow, NoneOpensWhereSDLFallsBackToADriverThatShowsNothing) {
    // DISPLAY names no server, and the other two are removed so that SDL picks its driver by
    // itself.
    ScopedEnv display("DISPLAY", ":farmbook-no-such-display"), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    const fs::path dir =
        fs::temp_directory_path() / ("farmbook-nodisplay-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "quit.txt") << "frames 1\nquit\n";
    std::ostringstream err;
    EXPECT_EQ(player::runPlayer({"--scene", "DemoScene", "--script", (dir / "quit.txt").string(),
                                 "--trace", (dir / "trace").string()},
                                err),
              0)
        << err.str();
    // The message may stand anywhere in the trace; once it is found, the flag stays set through
    // the remaining lines.
    bool headless = false;
    for (const std::string& line : linesOf(dir / "trace"))
        headless = headless || line.find(
                                   "SDL fell back to its offscreen driver; playing "
                                   "headless") != std::string::npos;
    EXPECT_TRUE(headless);
    fs::remove_all(dir);
}

TEST(DesktopPlayerTest, BadArgumentsAndMissingScenesEndWithAMessage) {
    // The third case has both a missing script and an unknown scene and expects the script's
    // message, so the script is read before the scene is loaded. All four end with exit code 2.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--headless", "--screen", "wide"}, "--screen: expected WxH"},
        {{"--headless", "--bogus"}, "unknown or incomplete argument \"--bogus\""},
        {{"--headless", "--scene", "NoSuchScene", "--script", "/nonexistent/tour.txt"},
         "--script: cannot read"},
        {{"--headless", "--scene", "NoSuchScene"}, "cannot load scene \"NoSuchScene\""},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(player::runPlayer(c.args, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
