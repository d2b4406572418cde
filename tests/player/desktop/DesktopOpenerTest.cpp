// Opening addresses in the desktop browser: which ones go out, and how the program is started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "player/desktop/DesktopOpener.h"
#include "tests/support/World.h"

namespace {

// Replaces the program launcher with one that notes each argument list and returns a preset
// result, so the tests see what would have been started without starting it. The tests pass it
// straight to openInDesktopBrowser or install it as the engine's browser, then compare the
// recorded calls, the return value and the log. The launcher holds a pointer to its Launches,
// which therefore has to outlive it. The last test uses the real launchDetached instead.
struct Launches {
    std::vector<std::vector<std::string>> calls;
    bool result = true;
    player::Launcher launcher() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return result;
        };
    }
};

TEST(DesktopOpenerTest, OnlyWebAddressesReachTheLauncher) {
    // The cases cover other schemes, a missing host, text with no scheme, a space or line break
    // inside, and sheer length (8 + 3000 characters).
    for (const std::string& url : std::vector<std::string>{
             "file:///etc/passwd", "javascript:alert(1)", "market://details?id=farm",
             "ftp://x.org/", "", "http://", "--help", "xdg-open", "https://a.org/a b",
             "http://a.org/\n--x", "/usr/bin/xterm", "https://" + std::string(3000, 'a')}) {
        // A fresh recorder and log for each address, so a warning about an earlier one cannot
        // satisfy the check for this one.
        Launches launches;
        engine::LogCapture log;
        EXPECT_FALSE(player::openInDesktopBrowser(url, launches.launcher())) << url;
        EXPECT_TRUE(launches.calls.empty()) << url;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "refused")) << url;
    }
    for (const std::string url : {"http://example.org/help", "HTTPS://example.org/?a=1&b=$(x)"}) {
        Launches launches;
        EXPECT_TRUE(player::openInDesktopBrowser(url, launches.launcher())) << url;
        ASSERT_EQ(launches.calls.size(), 1u);
        // The address is a single argument passed on unchanged: the upper-case scheme, the & and
        // the $(x) arrive as plain text.
        EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(DesktopOpenerTest, ALauncherFailureIsLoggedAndReported) {
    Launches launches;
    // The address is acceptable here and the launcher itself fails, so the log says "could not
    // open" rather than "refused".
    launches.result = false;
    engine::LogCapture log;
    EXPECT_FALSE(player::openInDesktopBrowser("https://example.org/", launches.launcher()));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "could not open"));
}

TEST(DesktopOpenerTest, IsTheEnginesBrowserOnceInstalled) {
    testing_support::World world;
    Launches launches;
    player::installDesktopOpener(world.engine, launches.launcher());
    auto& browser = world.engine.room<engine::Browser>();
    EXPECT_TRUE(browser.openURL("https://example.org/privacy"));
    // The engine hands store addresses on; the desktop has no store to open them in.
    browser.openURL("market://details?id=farm");
    // Two addresses were opened but one launch is recorded, so the store address stopped before
    // the launcher. Element 0 of a call is the program, element 1 the address.
    ASSERT_EQ(launches.calls.size(), 1u);
    EXPECT_EQ(launches.calls[0][1], "https://example.org/privacy");
}

TEST(DesktopOpenerTest, TheRealLauncherReportsWhetherTheProgramStarted) {
    engine::LogCapture log;
    EXPECT_TRUE(player::launchDetached({"true"}));
    EXPECT_FALSE(player::launchDetached({"farmbook-no-such-program"}));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "could not start farmbook-no-such-program"));
    // An empty argument list names no program, so it must report failure too.
    EXPECT_FALSE(player::launchDetached({}));
}

}  // namespace
