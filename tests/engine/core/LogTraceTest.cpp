/*
 * Checks that log calls reach both a LogCapture and the engine's trace, and that trace lines start
 * with game time and frame number.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(LogAndTrace, LinesKeepTheirColourTagsAndReachCaptureAndTrace) {
    testing_support::World w;
    LogCapture capture;
    // Echo is a static setting that outlives this test, so it is switched back on after the three
    // calls.
    Log::setEcho(false);
    Log::info("<color=magenta>promotion</color> shown");
    Log::warning("slow");
    Log::error("broken \"file\"\n");
    Log::setEcho(true);
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0].text, "<color=magenta>promotion</color> shown");
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "broken"));
    const auto lines = w.engine.trace().linesOf("log");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        R"({"t":0,"f":0,"ev":"log","level":"info","text":"<color=magenta>promotion</color> shown"})");
    EXPECT_NE(lines[2].find(R"("text":"broken \"file\"\n")"), std::string::npos);  // escaped
}

TEST(LogAndTrace, EveryLineCarriesGameTimeAndFrame) {
    testing_support::World w;
    w.engine.setTimeScale(0.5f);
    // Sixty frames are one real second; at half speed that is 0.5 of game time, while the frame
    // count still reaches 60.
    w.frames(60);
    w.engine.notifications().post(nullptr, "cameraZoomStatusChanged");
    const auto lines = w.engine.trace().linesOf("notify");
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 matches only at the start, so the name and sender that follow are not
    // compared.
    EXPECT_EQ(lines[0].rfind(R"({"t":0.5,"f":60,"ev":"notify")", 0), 0u) << lines[0];
}

}  // namespace
