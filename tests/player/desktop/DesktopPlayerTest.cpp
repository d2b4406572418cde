// The farmbook program headless: a script plays as in the runner, with real pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "player/desktop/DesktopPlayer.h"
#include "player/desktop/HeadlessRun.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

// How many colours a picture file shows (0 when it does not decode).
size_t coloursIn(const fs::path& file) {
    const auto picture = engine::readImage(file);
    if (!picture) return 0;
    std::set<int> colours;
    for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4)
        colours.insert(picture->rgba[i] << 16 | picture->rgba[i + 1] << 8 | picture->rgba[i + 2]);
    return colours.size();
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(DesktopPlayerTest, TheHeadlessTourTracesAsInTheRunnerAndLeavesRealPictures) {
    const fs::path dir =
        fs::temp_directory_path() / ("farmbook-player-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path before = engine::screenshotFolder();
    engine::setScreenshotFolder(dir);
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
    fs::remove_all(dir / "tour");
    auto playerArgs = args("player.trace");
    playerArgs.push_back("--headless");
    EXPECT_EQ(player::runPlayer(playerArgs, err), 0) << err.str();
    engine::setScreenshotFolder(before);

    const auto runnerLines = linesOf(dir / "runner.trace");
    EXPECT_GT(runnerLines.size(), 100u);
    EXPECT_EQ(linesOf(dir / "player.trace"), runnerLines);
    // The player's picture is the drawn yard.
    EXPECT_GT(coloursIn(dir / "tour/01_yard.png"), 100u);
    EXPECT_TRUE(fs::exists(dir / "tour/06_after_the_sun.png"));
    fs::remove_all(dir);
}

TEST(DesktopPlayerTest, BadArgumentsAndMissingScenesEndWithAMessage) {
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
