/*
 * Tests the text lookup and its placeholders on a small set of language files. LoadLanguage loads
 * the table of the named language and, unless that is English, an English fallback; GetText then
 * tries the language, the fallback and at last shows the key itself. The tables are reached
 * through an engine, so the new World of each test starts with nothing loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text/TextLocalization.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

namespace {

using Brightfold::TextLocalization;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/app/text/fixtures");

class TextLocalizationTest : public ::testing::Test {
protected:
    World w{kFixtures};
};

TEST_F(TextLocalizationTest, LooksUpTheLanguageThenEnglishThenTheKey) {
    engine::LogCapture log;
    EXPECT_TRUE(TextLocalization::LoadLanguage(w.engine, "German"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Load language: German"));
    EXPECT_EQ(TextLocalization::GetText(w.engine, "greeting"), "Hallo");
    EXPECT_EQ(TextLocalization::GetText(w.engine, "only.english"), "Only in English");
    EXPECT_EQ(TextLocalization::GetText(w.engine, "no.such.key"), "no.such.key");
    // An empty text in the loaded language shows the key, not the English text.
    EXPECT_EQ(TextLocalization::GetText(w.engine, "empty.in.german"), "empty.in.german");
    EXPECT_EQ(TextLocalization::GetText(w.engine, ""), "");
}

TEST_F(TextLocalizationTest, EnglishLoadsNoFallbackTable) {
    TextLocalization::LoadLanguage(w.engine, "English");
    ASSERT_NE(TextLocalization::textTable(w.engine), nullptr);
    // English is its own fallback, so a second table would only repeat the first. The language
    // name is matched with its case, as the last check shows.
    EXPECT_EQ(TextLocalization::textTableDefault(w.engine), nullptr);
    EXPECT_EQ(TextLocalization::GetText(w.engine, "two.lines"), "first\nsecond");
    EXPECT_TRUE(TextLocalization::isDefaultLanguage("English"));
    EXPECT_FALSE(TextLocalization::isDefaultLanguage("english"));
}

TEST_F(TextLocalizationTest, AMissingLanguageKeepsTheTableLoadedBefore) {
    TextLocalization::LoadLanguage(w.engine, "German");
    engine::LogCapture log;
    // The result is true although the file is not found; it is the warning that tells a caller
    // German is still in use.
    EXPECT_TRUE(TextLocalization::LoadLanguage(w.engine, "Klingon"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Localization/Klingon not found"));
    EXPECT_EQ(TextLocalization::GetText(w.engine, "greeting"), "Hallo");
}

TEST_F(TextLocalizationTest, NoNameDropsTheTableAndLeavesEnglish) {
    TextLocalization::LoadLanguage(w.engine, "German");
    TextLocalization::LoadLanguage(w.engine, "");
    EXPECT_EQ(TextLocalization::textTable(w.engine), nullptr);
    // With no language table, the lookup goes straight on to the English fallback.
    EXPECT_EQ(TextLocalization::GetText(w.engine, "greeting"), "Hello");
}

TEST_F(TextLocalizationTest, AMissingEnglishFileIsADataError) {
    // A second world without language files: neither table has the key, so the key itself is
    // shown.
    World bare(kFixtures + "/none");
    engine::LogCapture log;
    TextLocalization::LoadLanguage(bare.engine, "German");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Localization/English is missing"));
    EXPECT_EQ(TextLocalization::GetText(bare.engine, "greeting"), "greeting");
}

TEST_F(TextLocalizationTest, ReplacesPlaceholdersInOrder) {
    TextLocalization::LoadLanguage(w.engine, "English");
    // A list that runs short empties the placeholders it does not reach, and extra entries are
    // ignored. Without a list the text keeps its placeholders.
    EXPECT_EQ(TextLocalization::GetText(w.engine, "placeholders", {"Anna"}), "Anna likes ");
    EXPECT_EQ(TextLocalization::GetText(w.engine, "placeholders", {"Anna", "Ben", "extra"}),
              "Anna likes Ben");
    EXPECT_EQ(TextLocalization::GetText(w.engine, "placeholders"), "%1 likes %2");
    // %1..%9 only; others stay. A placeholder inside a replacement is not expanded again, so a
    // replacement cannot make the text grow without bound.
    const std::vector<std::string> nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    // %9 gives "i", %0 stays, %10 is read as %1 followed by a 0, and the lone % at the end stays.
    EXPECT_EQ(TextLocalization::applyReplacements("%9%0%10%", nine), "i%0a0%");
    EXPECT_EQ(TextLocalization::applyReplacements("%1|%2", {"%2%2%1", "x"}), "%2%2%1|x");
}

TEST_F(TextLocalizationTest, AnchorsItselfOnOneSceneObject) {
    EXPECT_EQ(TextLocalization::Instance(w.engine), nullptr);
    TextLocalization::LoadLanguage(w.engine, "German");
    TextLocalization::LoadLanguage(w.engine, "English");
    TextLocalization* inst = TextLocalization::Instance(w.engine);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst, TextLocalization::GetInstance(w.engine));
    EXPECT_EQ(inst->gameObject().name(), "Default TextLocalization");
    int anchors = 0;
    // The comparison adds 1 for each object of that name, so an anchor made anew by the second
    // load would give 2.
    w.engine.forEachObject(
        [&](engine::GameObject& o) { anchors += o.name() == "Default TextLocalization"; }, true);
    EXPECT_EQ(anchors, 1);
}

}  // namespace
