/*
 * Checks the text helpers by exact result: rich text tags put around a text, null and empty
 * checks, first and last replacement, and splitting at a word. SplitAtWord has the most rules: it
 * cuts only where the word stands alone, up to the given number of parts, and tells a word that
 * does not occur from one found only inside others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/text/StringExtensions.h"

namespace {

using Brightfold::StringExtensions;
using S = StringExtensions;

TEST(StringExtensionsTest, WrapsTextInRichTextTags) {
    struct Case {
        std::function<std::string(std::string_view)> op;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {S::Green, "<color=#008000ff>", "</color>"},
        {S::Orange, "<color=#ffa500ff>", "</color>"},
        {S::Blue, "<color=#0000ffff>", "</color>"},
        {S::Red, "<color=#ff0000ff>", "</color>"},
        {S::Yellow, "<color=#ffff00ff>", "</color>"},
        {S::Magenta, "<color=#ff00ffff>", "</color>"},
        {S::Grey, "<color=#808080ff>", "</color>"},
        {S::LightBlue, "<color=#add8e6ff>", "</color>"},
        {S::Navy, "<color=#000080ff>", "</color>"},
        {S::Teal, "<color=#008080ff>", "</color>"},
        {S::Black, "<color=#00000000>", "</color>"},
        {S::LoadingModuleColor, "<color=#7DFEC7FF>", "</color>"},
        {S::Bold, "<b>", "</b>"},
        {S::Italic, "<i>", "</i>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op("moo"), std::string(c.open) + "moo" + c.close);
    // Colored takes the eight hex digits without the #, which it adds itself.
    EXPECT_EQ(S::Colored("moo", "12345678"), "<color=#12345678>moo</color>");
    EXPECT_EQ(S::Size("moo", 14), "<size=14>moo</size>");
}

TEST(StringExtensionsTest, SmallTextHelpers) {
    const std::string empty, full = "x";
    EXPECT_TRUE(S::NullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(S::NullOrEmpty(&empty));
    EXPECT_FALSE(S::NullOrEmpty(&full));
    EXPECT_TRUE(S::NullOrEmpty(""));
    EXPECT_EQ(S::FirstLetterToUpper("farm yard"), "Farm yard");
    EXPECT_EQ(S::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(S::FirstLetterToUpper(""), "");
    EXPECT_EQ(S::ReplaceFirstOccurrence("moo moo moo", "moo", "baa"), "baa moo moo");
    EXPECT_EQ(S::ReplaceLastOccurrence("moo moo moo", "moo", "baa"), "moo moo baa");
    EXPECT_EQ(S::ReplaceFirstOccurrence("moo", "oink", "baa"), "moo");
    // An empty search text matches nothing, so the text comes back unchanged.
    EXPECT_EQ(S::ReplaceLastOccurrence("moo", "", "baa"), "moo");
}

TEST(StringExtensionsTest, SplitsAtStandaloneWords) {
    using Parts = std::vector<std::string>;
    // The searched word is given in capitals and still finds the lower-case one; the blanks around
    // it stay with the parts.
    EXPECT_EQ(S::SplitAtWord("The cow and the pig", "AND", 5), (Parts{"The cow ", " the pig"}));
    EXPECT_EQ(S::SplitAtWord("Sandy and Andy", "and", 5), (Parts{"Sandy ", " Andy"}));
    EXPECT_EQ(S::SplitAtWord("a and b and c", "and", 2), (Parts{"a ", " b and c"}));
    // The word occurs here but does not stand alone, so the whole text comes back as one part; a
    // word that does not occur at all gives nullopt.
    EXPECT_EQ(S::SplitAtWord("sandy", "and", 2), (Parts{"sandy"}));
    EXPECT_EQ(S::SplitAtWord("cat", "dog", 2), std::nullopt);
    // A capital in the text does not match a lower-case word, so this counts as no occurrence.
    EXPECT_EQ(S::SplitAtWord("And", "and", 2), std::nullopt);
    EXPECT_EQ(S::SplitAtWord("cat", "", 2), std::nullopt);
    // At most 40 occurrences are looked at; the rest stays in the last part.
    std::string many = "x";
    for (int i = 0; i < 44; ++i) many += " x";
    // There are 45 x: 40 cuts make 41 parts, short of the 100 allowed, and the five x left over
    // stay in the last.
    const auto parts = S::SplitAtWord(many, "x", 100);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->size(), 41u);
    EXPECT_EQ(parts->back(), " x x x x x");
}

}  // namespace
