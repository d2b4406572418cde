/*
 * Loads the app's language tables through the engine's resources and holds each against English,
 * which is the reference for keys and placeholders. A second test checks English itself against a
 * list of keys, so together they catch a listed key that is lost in one language or in all of
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/text/LocalizationParser.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/World.h"

namespace {

using Brightfold::LocalizationParser;

// English is in the list too: its keys trivially match, but its log lines and empty texts are
// checked in the same loop.
const char* const kLanguages[] = {"English", "German", "French", "Spanish", "Italian", "Japanese"};

// The placeholders (%1..%9) a text holds.
std::multiset<std::string> placeholders(const std::string& text) {
    // A multiset ignores order but counts repeats, so a translation may move %1 but not drop one
    // of two.
    std::multiset<std::string> out;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            out.insert(text.substr(i, 2));
    return out;
}

LocalizationParser::Table load(testing_support::World& w, const std::string& language) {
    LocalizationParser::Table table;
    const std::string path = "Localization/" + language;
    const auto text = w.engine.resources().text(path);
    // Reports the path and goes on with an empty table; an ASSERT would not compile in a function
    // that returns a value.
    EXPECT_TRUE(text) << path;
    if (text) LocalizationParser::fill(table, *text, path);
    return table;
}

std::set<std::string> keys(const LocalizationParser::Table& t) {
    std::set<std::string> out;
    for (const auto& [k, v] : t) out.insert(k);
    return out;
}

TEST(LocalizationContentTest, EveryLanguageHasEveryEnglishKeyAndItsPlaceholders) {
    testing_support::World w;
    const auto english = load(w, "English");
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        engine::LogCapture log;
        const auto table = load(w, language);
        // A line of any level counts as a failure, so even a repeated key, which the parser
        // tolerates, is reported.
        for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
        EXPECT_EQ(keys(table), keys(english));
        for (const auto& [key, text] : table) {
            EXPECT_FALSE(text.empty()) << key;
            // Missing keys already failed the set comparison; the test here keeps at() from
            // throwing.
            if (english.contains(key)) {
                EXPECT_EQ(placeholders(text), placeholders(english.at(key))) << key;
            }
        }
    }
}

TEST(LocalizationContentTest, EnglishHoldsEveryKeyTheAppAsksFor) {
    const char* const asked[] = {"app.title",
                                 "screen.rateapp.message",
                                 "screen.rateapp.rate_button",
                                 "screen.rateapp.delay_button",
                                 "screen.rateapp.cancel_button",
                                 "screen.modal.drawing.label",
                                 "screen.settings.item.music.on",
                                 "screen.settings.item.music.off",
                                 "screen.settings.item.sound.on",
                                 "screen.settings.item.sound.off",
                                 "screen.settings.item.maxvolume.on",
                                 "screen.settings.item.maxvolume.off",
                                 "screen.general.info.no_network",
                                 "screen.moreapps.info.loading_failed",
                                 "advice.first_use",
                                 "popup.parental_gate.title",
                                 "popup.parental_gate.description",
                                 "popup.parental_gate.title.birth",
                                 "popup.parental_gate.privacy"};
    testing_support::World w;
    const auto english = load(w, "English");
    for (const char* key : asked) EXPECT_TRUE(english.contains(key)) << key;
    // Checked here because the other test only compares with English and would pass if every
    // language lost %1.
    EXPECT_EQ(placeholders(english.at("screen.rateapp.message")), std::multiset<std::string>{"%1"});
}

}  // namespace
