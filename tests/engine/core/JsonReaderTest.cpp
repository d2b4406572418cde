/*
 * Checks that JSON text is refused when it nests too deep or is malformed, and that readers taking
 * such text pass the refusal on. The first test runs a table of texts through the parser with the
 * reason each should give. The second sends one overdeep text to the skeleton, sound and settings
 * readers and looks for the same reason in an error string or the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/resources/SoundManifest.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::JsonReader;

namespace {

std::string nested(int levels, const std::string& middle = "") {
    return std::string(levels, '[') + middle + std::string(levels, ']');
}

TEST(JsonReader, RefusesDeepOrBrokenTextBeforeBuildingADocument) {
    struct Case {
        const char* what;
        std::string text;
        const char* why;  // none: read
    };
    // Byte positions count from 1: the cut text has 5 bytes, so its fault is at byte 6. In the
    // string case the escaped quote does not end the string, so only the outer bracket adds depth.
    const Case cases[] = {
        {"at the limit", nested(JsonReader::kMaxDepth), nullptr},
        {"objects and arrays count alike", R"({"a":)" + nested(JsonReader::kMaxDepth - 1) + "}",
         nullptr},
        {"brackets inside strings do not count", "[\"" + std::string(500, '[') + "\\\"[\"]",
         nullptr},
        {"one level past", nested(JsonReader::kMaxDepth + 1), "nested deeper than 64 levels"},
        {"far past", nested(100000), "nested deeper than 64 levels"},
        {"cut short", R"({"a":)", "not valid JSON at byte 6"},
        {"not UTF-8", "[\"\xff\"]", "not valid JSON at byte 3"},
        {"empty", "", "not valid JSON at byte 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const auto doc = JsonReader::parse(c.text, why);
        EXPECT_EQ(doc.has_value(), c.why == nullptr);
        EXPECT_EQ(why, c.why ? c.why : "");
    }
    std::string why;
    // A limit given by the caller replaces kMaxDepth, also in the message.
    EXPECT_FALSE(JsonReader::parse(nested(5), why, 4));
    EXPECT_EQ(why, "nested deeper than 4 levels");
}

TEST(JsonReader, EveryFileReaderRefusesDeepText) {
    // The name comes before the deep part, so a reader that kept what it had read so far would
    // fail the hasKey check.
    const std::string deep = R"({"name":"s","x":)" + nested(100000) + "}";
    engine::LogCapture log;

    std::string error;
    EXPECT_FALSE(engine::SkeletonData::parse(deep, "skeletons/deep.json", &error));
    EXPECT_EQ(error, "skeletons/deep.json: nested deeper than 64 levels");

    engine::SoundManifest sounds;
    EXPECT_FALSE(sounds.parse(deep, "sounds/manifest.json"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "sounds/manifest.json: nested deeper than 64 levels"));

    testing_support::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // openFile reads it.
    std::ofstream(folder.path() / engine::SettingsStore::kFileName) << deep;
    EXPECT_FALSE(engine::SettingsStore::openFile(folder.path())->hasKey("name"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "nested deeper than 64 levels); kept as"));
}

}  // namespace
