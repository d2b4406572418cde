/*
 * Checks the parsing of skeleton JSON into a catalogue of animations, skins, mixes and a start
 * state, and the skin and tint a Skeleton keeps on top of it. Good content comes from the shared
 * test skeleton or short inline JSON, and malformed content from a table that pairs each text with
 * a piece of the expected message. Parsing yields an empty result on failure and explains it
 * through an optional error string. Skeletons share the parsed data through a pointer to const, so
 * changing a skin or colour does not touch the catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

namespace engine {
namespace {

TEST(SkeletonData, ParsesCatalogueInFileOrder) {
    auto data = test::testSkeleton();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name(), "farm_pig");
    std::vector<std::string> names;
    for (const auto& a : data->animations()) names.push_back(a.name);
    // File order matters because the index of an animation or skin is its position in this list:
    // "c" is third and has index 2.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "loop", "tick_loop", "zero",
                                               "mixed_a", "mixed_b"}));
    EXPECT_EQ(data->skins(), (std::vector<std::string>{"default", "night"}));

    const auto* c = data->findAnimation("c");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->duration, 2.0f);
    EXPECT_EQ(c->index, 2);
    // Names are matched with case. An unknown name gives null from the find call and -1 from the
    // index calls.
    EXPECT_EQ(data->findAnimation("C"), nullptr);
    EXPECT_EQ(data->animationIndex("missing"), -1);
    EXPECT_EQ(data->skinIndex("night"), 1);
    EXPECT_EQ(data->skinIndex("day"), -1);
}

TEST(SkeletonData, EventsAreSortedAndCarryTheirPayload) {
    auto data = test::testSkeleton();
    ASSERT_TRUE(data);
    const auto& events = data->findAnimation("a")->events;
    ASSERT_EQ(events.size(), 2u);
    // The JSON lists "land" at 1.0 before "step" at 0.25, so this order shows sorting by time.
    EXPECT_EQ(events[0].name, "step");
    EXPECT_FLOAT_EQ(events[0].time, 0.25f);
    EXPECT_EQ(events[0].intValue, 3);
    EXPECT_FLOAT_EQ(events[0].floatValue, 0.5f);
    EXPECT_EQ(events[0].stringValue, "left");
    EXPECT_EQ(events[1].name, "land");
    // Payload fields left out of the JSON read as 0 and an empty string.
    EXPECT_EQ(events[1].intValue, 0);
    EXPECT_EQ(events[1].stringValue, "");
}

TEST(SkeletonData, MixUsesThePairElseTheDefault) {
    auto data = SkeletonData::parse(
        R"({"name":"s","animations":[{"name":"x","duration":1},{"name":"y","duration":1}],
            "mix":{"default":0.1,"pairs":[{"from":"x","to":"y","duration":0.3}]}})",
        "s.json", nullptr);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->mixDuration("x", "y"), 0.3f);
    // A pair holds in one direction only: x to y is 0.3, while y to x has no pair of its own and
    // falls back to 0.1.
    EXPECT_FLOAT_EQ(data->mixDuration("y", "x"), 0.1f);
    EXPECT_FLOAT_EQ(data->mixDuration("x", "x"), 0.1f);
}

TEST(SkeletonData, OptionalBlocksDefault) {
    // The smallest accepted content is a name and an animation list, which may be empty. A null
    // error pointer means the caller does not want the message.
    auto data = SkeletonData::parse(R"({"name":"s","animations":[]})", "s.json", nullptr);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->animations().empty());
    EXPECT_TRUE(data->skins().empty());
    EXPECT_FLOAT_EQ(data->defaultMix(), 0.0f);
    EXPECT_FALSE(data->start().has_value());

    auto full = test::testSkeleton();
    ASSERT_TRUE(full && full->start());
    EXPECT_EQ(full->start()->animation, "loop");
    EXPECT_TRUE(full->start()->loop);
    EXPECT_EQ(full->start()->skin, "night");
}

// The fragment is only part of the expected message, so wording around it may change without
// breaking the table.
struct BadCase {
    const char* json;
    const char* fragment;
};

TEST(SkeletonData, MalformedContentGivesOneErrorNamingFileAndFault) {
    // The table goes from the whole text down to the optional blocks, mostly with one fault per
    // entry. Limits shown here: an event at 2 in an animation of length 1 is refused, though the
    // shared skeleton has a key exactly at the end; 1.5 is refused as an int instead of being cut
    // to 1; and 99999999999 does not fit a 32-bit int.
    const BadCase cases[] = {
        {"", "not valid JSON"},
        {R"({"name":"s","animations":[)", "not valid JSON"},
        {"[1,2]", "top level must be an object"},
        {R"({"animations":[]})", "\"name\" is missing"},
        {R"({"name":7,"animations":[]})", "\"name\" must be a string"},
        {R"({"name":"","animations":[]})", "\"name\" must not be empty"},
        {R"({"name":"s"})", "\"animations\" is missing"},
        {R"({"name":"s","animations":{}})", "\"animations\" must be an array"},
        {R"({"name":"s","animations":[3]})", "animations[0]: must be an object"},
        {R"({"name":"s","animations":[{"duration":1}]})", "animations[0]: \"name\" is missing"},
        {R"({"name":"s","animations":[{"name":"x"}]})", "animation \"x\": \"duration\" is missing"},
        {R"({"name":"s","animations":[{"name":"x","duration":-1}]})", "must be a number >= 0"},
        {R"({"name":"s","animations":[{"name":"x","duration":"1"}]})", "must be a number"},
        {R"({"name":"s","animations":[{"name":"x","duration":1e999}]})", "number overflow"},
        {R"({"name":"s","animations":[{"name":"x","duration":1},{"name":"x","duration":2}]})",
         "animation \"x\": duplicate name"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,"events":{}}]})",
         "\"events\" must be an array"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,"events":[{"time":0}]}]})",
         "events[0]: \"name\" is missing"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,"events":[{"name":"e","time":2}]}]})",
         "lies after the animation's duration"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,
             "events":[{"name":"e","time":0,"int":1.5}]}]})",
         "\"int\" must be an integer"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,
             "events":[{"name":"e","time":0,"int":99999999999}]}]})",
         "\"int\" is out of range"},
        {R"({"name":"s","animations":[{"name":"x","duration":1,
             "events":[{"name":"e","time":0,"string":5}]}]})",
         "\"string\" must be a string"},
        {R"({"name":"s","animations":[],"skins":"default"})", "\"skins\" must be an array"},
        {R"({"name":"s","animations":[],"skins":["a",""]})", "skins[1]: must be a non-empty"},
        {R"({"name":"s","animations":[],"skins":["a","a"]})", "duplicate skin \"a\""},
        {R"({"name":"s","animations":[],"mix":{"default":-0.5}})", "\"default\" must be a number"},
        {R"({"name":"s","animations":[{"name":"x","duration":1}],
             "mix":{"pairs":[{"from":"x","to":"q","duration":0.2}]}})",
         "mix.pairs[0]: unknown animation \"q\""},
        {R"({"name":"s","animations":[{"name":"x","duration":1}],
             "mix":{"pairs":[{"from":"x","to":"x","duration":0.2},
                             {"from":"x","to":"x","duration":0.3}]}})",
         "mix.pairs[1]: duplicate pair"},
        {R"({"name":"s","animations":[{"name":"x","duration":1}],"start":{"animation":"y"}})",
         "start: unknown animation \"y\""},
        {R"({"name":"s","animations":[],"skins":["a"],"start":{"skin":"b"}})",
         "start: unknown skin \"b\""},
        {R"({"name":"s","animations":[],"start":{"loop":1}})", "\"loop\" must be true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // The file name passed here only labels the message; the text to parse is the first
        // argument.
        auto data = SkeletonData::parse(c.json, "farm_pig.json", &error);
        EXPECT_FALSE(data.has_value());
        // A match at position 0 means the message begins with the file name and a colon.
        EXPECT_EQ(error.rfind("farm_pig.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // The message must stay on one line, even for JSON syntax errors.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(SkeletonData, LoadFileReportsAMissingFileAndLogsIt) {
    LogCapture capture;
    std::string error;
    EXPECT_FALSE(SkeletonData::loadFile("/nonexistent/farm_cow.json", &error));
    EXPECT_NE(error.find("farm_cow.json"), std::string::npos);
    // The failure reaches both the caller's string and the log, so a caller that passes no string
    // still leaves a trace of it.
    EXPECT_TRUE(capture.contains(LogLevel::Error, "farm_cow.json"));

    auto path = std::filesystem::temp_directory_path() / "skeleton_data_test_farm_pig.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadFile reads it.
    std::ofstream(path) << test::kTestSkeletonJson;
    auto data = SkeletonData::loadFile(path);
    // Removed before the assertion, so a failed load does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->animations().size(), 8u);
}

TEST(Skeleton, StartsWithTheStartSkinAndKeepsItForUnknownNames) {
    Skeleton skeleton(test::testSkeleton());
    // The start block's "night" takes precedence over "default", although that one comes first in
    // the skin list.
    EXPECT_EQ(skeleton.skinName(), "night");
    EXPECT_TRUE(skeleton.setSkin("default"));
    EXPECT_EQ(skeleton.skinName(), "default");
    EXPECT_FALSE(skeleton.setSkin("winter"));
    // An empty name counts as unknown and does not reset the skin.
    EXPECT_FALSE(skeleton.setSkin(""));
    EXPECT_EQ(skeleton.skinName(), "default");
    EXPECT_EQ(skeleton.skinIndex(), 0);
}

TEST(Skeleton, DefaultsToFirstSkinOrNoneAndHoldsTint) {
    auto noStart =
        SkeletonData::parse(R"({"name":"s","animations":[],"skins":["x","y"]})", "s.json", nullptr);
    ASSERT_TRUE(noStart);
    // Copies the parsed data into shared ownership. With no start block, the first listed skin is
    // chosen.
    Skeleton first(std::make_shared<const SkeletonData>(*noStart));
    EXPECT_EQ(first.skinName(), "x");

    // A skeleton without data is allowed: it has no skin, index -1 and a white, opaque tint that
    // can still be changed.
    Skeleton empty(nullptr);
    EXPECT_EQ(empty.skinName(), "");
    EXPECT_EQ(empty.skinIndex(), -1);
    EXPECT_EQ(empty.color(), (Color{1, 1, 1, 1}));
    empty.setColor({0.5f, 0.25f, 1, 0.75f});
    EXPECT_EQ(empty.color(), (Color{0.5f, 0.25f, 1, 0.75f}));
}

}  // namespace
}  // namespace engine
