/*
 * Drives the engine's analytics through a test world and watches it from three sides: the result
 * of each call, the trace, and the events file on disk. An accepted event is traced at once and,
 * when a data folder is set, also queued until flush() or the end of the engine writes it out. The
 * tests cover refused events, the exact line form, the file's size limit and permissions, a folder
 * that cannot be written, and the limit per minute.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

using engine::Analytics;
using engine::AnalyticsResult;

namespace {

using Params = std::map<std::string, std::string>;
using testing_support::TempFolder;

// Each line is parsed on its own, so an event split over two lines or cut short throws and fails
// the test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> fileLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(EngineAnalytics, EventsAreCheckedBeforeTheyAreKept) {
    testing_support::World w;
    Analytics& a = w.engine.room<Analytics>();
    Params eleven;
    for (int i = 0; i < 11; ++i) eleven["k" + std::to_string(i)] = "v";
    struct Case {
        const char* what;
        std::string name;
        Params params;
        AnalyticsResult expected;
    };
    // Each refused case breaks one rule only: the 3000 characters sit in a single parameter, so
    // their size and not their count is what is refused. In the broken text, \xc3 opens a two-byte
    // UTF-8 sequence that \x28 cannot continue.
    const Case cases[] = {
        {"plain", "BF_ANIMATIONS", {{"Scene", "FarmScene"}}, AnalyticsResult::Ok},
        {"no parameters", "E", {}, AnalyticsResult::Ok},
        {"no name", "", {}, AnalyticsResult::InvalidData},
        {"empty key", "E", {{"", "v"}}, AnalyticsResult::InvalidData},
        {"broken UTF-8", "E", {{"k", "\xc3\x28"}}, AnalyticsResult::InvalidData},
        {"too many", "E", eleven, AnalyticsResult::TooManyItems},
        {"too large", "E", {{"k", std::string(3000, 'x')}}, AnalyticsResult::SizeLimitReached},
        {"long name", std::string(101, 'n'), {}, AnalyticsResult::InvalidData},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below belongs to this call alone.
        w.engine.trace().clear();
        EXPECT_EQ(a.customEvent(c.name, c.params), c.expected) << c.what;
        EXPECT_EQ(w.engine.trace().linesOf("analytics").size(),
                  c.expected == AnalyticsResult::Ok ? 1u : 0u)
            << c.what;
    }
    a.setEnabled(false);
    // The same event was accepted in the table above, so only the switch can be the cause of the
    // refusal.
    EXPECT_EQ(a.customEvent("E", {}), AnalyticsResult::AnalyticsDisabled);
    EXPECT_STREQ(engine::toString(AnalyticsResult::AnalyticsDisabled), "AnalyticsDisabled");
    EXPECT_STREQ(engine::toString(AnalyticsResult::Ok), "OK");
}

TEST(EngineAnalytics, TraceLineKeepsItsForm) {
    testing_support::World w;
    w.engine.room<Analytics>().customEvent("BF_ANIMATIONS",
                                           {{"Scene", "FarmScene"}, {"Game Object Name", "pig"}});
    const auto lines = w.engine.trace().linesOf("analytics");
    ASSERT_EQ(lines.size(), 1u);
    // The parameters come out in key order because std::map sorts them: "Game Object Name" stands
    // before "Scene" although it was passed second.
    EXPECT_NE(lines[0].find(R"("ev":"analytics","name":"BF_ANIMATIONS",)"
                            R"("params":{"Game Object Name":"pig","Scene":"FarmScene"}})"),
              std::string::npos)
        << lines[0];
}

TEST(EngineAnalytics, EventsFileHoldsOneObjectPerLine) {
    TempFolder folder;
    {
        testing_support::World w;
        Analytics& a = w.engine.room<Analytics>();
        a.customEvent("before", {});  // no folder yet: the trace only
        a.setDataFolder(folder.path() / "data");
        a.customEvent("one", {{"k", "v \"quoted\""}});
        a.customEvent("two", {});
        EXPECT_EQ(a.queuedCount(), 2u);
        EXPECT_TRUE(a.flush());
        EXPECT_EQ(a.queuedCount(), 0u);
        // Read while the engine is still alive, so flush() alone must have brought both events to
        // the disk.
        auto lines = fileLines(a.filePath());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["name"], "one");
        EXPECT_EQ(lines[0]["params"]["k"], "v \"quoted\"");
        EXPECT_EQ(lines[0]["time"], "2027-01-01T00:00:00Z");  // the world's fixed clock
        a.customEvent("three", {});                           // written when the engine goes
    }
    // The world ended with the block above. Three lines, not one, show that its last write appends
    // to what flush() had already written.
    const auto lines = fileLines(folder.path() / "data" / Analytics::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["name"], "three");
}

TEST(EngineAnalytics, EventsFileIsPrivateAndKeepsOnlyTheNewestEvents) {
    TempFolder folder;
    const mode_t mask = ::umask(0);  // the file's own mode must decide, not the process's mask
    testing_support::World w;
    Analytics& a = w.engine.room<Analytics>();
    a.setDataFolder(folder.path());
    // The limit holds for each of the two files, so at most 800 bytes of events survive.
    a.setFileLimit(400);
    for (int i = 0; i < 20; ++i) a.customEvent("tap" + std::to_string(i), {});
    // The result is kept and asserted only after the mask is put back: a failed ASSERT_TRUE leaves
    // the test at once, and the mask belongs to the whole process, so later tests would run with
    // it at zero.
    const bool flushed = a.flush();
    ::umask(mask);
    ASSERT_TRUE(flushed);

    const std::filesystem::path older = a.filePath().string() + Analytics::kOldFileSuffix;
    std::vector<int> taps;
    // The older file comes first, so the numbers are collected in the order the events were sent.
    for (const auto& file : {older, a.filePath()}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_LE(std::filesystem::file_size(file), 400u) << file;
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
        // substr(3) cuts off "tap", so "tap19" gives 19.
        for (const auto& line : fileLines(file))
            taps.push_back(std::stoi(line["name"].get<std::string>().substr(3)));
    }
    ASSERT_FALSE(taps.empty());
    EXPECT_LT(taps.size(), 20u);  // the oldest went
    EXPECT_EQ(taps.back(), 19);
    // Steps of exactly one up to 19 mean that events are lost from the oldest end only, with no
    // gap where one file passes to the other.
    for (size_t i = 1; i < taps.size(); ++i) EXPECT_EQ(taps[i], taps[i - 1] + 1);
}

TEST(EngineAnalytics, UnwritableFolderKeepsTheEventsQueued) {
    testing_support::World w;
    Analytics& a = w.engine.room<Analytics>();
    // On Linux /proc takes no new folders, not even from root, so the write fails whoever runs the
    // test.
    a.setDataFolder("/proc/farmbook-no-such-folder");
    EXPECT_EQ(a.customEvent("E", {}), AnalyticsResult::Ok);
    EXPECT_FALSE(a.flush());
    // A failed flush must not empty the queue, or the event would be lost although customEvent()
    // had answered Ok.
    EXPECT_EQ(a.queuedCount(), 1u);
}

TEST(EngineAnalytics, BurstsAreLimitedPerMinuteOfRealTime) {
    testing_support::World w;
    Analytics& a = w.engine.room<Analytics>();
    for (int i = 0; i < Analytics::kMaxEventsPerMinute; ++i)
        ASSERT_EQ(a.customEvent("tap", {}), AnalyticsResult::Ok);
    EXPECT_EQ(a.customEvent("tap", {}), AnalyticsResult::TooManyRequests);
    // One second more than the minute, so the whole burst lies further back than the limit looks.
    w.seconds(61);
    EXPECT_EQ(a.customEvent("tap", {}), AnalyticsResult::Ok);
}

}  // namespace
