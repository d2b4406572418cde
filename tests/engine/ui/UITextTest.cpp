/*
 * Checks text layout on its own, without an engine: a text component receives a box, a pixel size
 * and font metrics, and returns rows with their rectangles. Reading alignment names from JSON,
 * line spacing and the scaled pixel size are covered as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/UIText.h"

namespace {

using engine::Rect;
using engine::TextAnchor;

struct Row {
    std::string text;
    Rect rect;
    // Lets the vectors of rows be compared as a whole, text and rectangle together.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print rows when a
// comparison fails.
void PrintTo(const Row& r, std::ostream* os) {
    *os << '"' << r.text << "\" {" << r.rect.x << ", " << r.rect.y << ", " << r.rect.width << ", "
        << r.rect.height << "}";
}

// At 10 px the fixed metric advances 6 px a character and rows are 12 px apart; the box holds
// ten characters across and four rows.
TEST(UITextTest, RowsWrapAtTheBoxWidthAndSitByTheAlignment) {
    struct Case {
        const char* text;
        bool wrap;
        TextAnchor alignment;
        std::vector<Row> rows;
    };
    // Rows are listed from the top while y counts up from the bottom, so the first of the upper
    // rows sits at 48 - 12 = 36. A word wider than the box stays whole: 15 characters make 90. An
    // empty line keeps its row with zero width. The umlaut takes two bytes in UTF-8 but counts as
    // one character, so that word is 30 wide.
    const Case cases[] = {
        {"one two three",
         true,
         TextAnchor::UpperLeft,
         {{"one two", {0, 36, 42, 12}}, {"three", {0, 24, 30, 12}}}},
        {"one two three", false, TextAnchor::UpperLeft, {{"one two three", {0, 36, 78, 12}}}},
        {"unbreakableword ok",
         true,
         TextAnchor::UpperLeft,
         {{"unbreakableword", {0, 36, 90, 12}}, {"ok", {0, 24, 12, 12}}}},
        {"a\n\nb",
         true,
         TextAnchor::UpperRight,
         {{"a", {54, 36, 6, 12}}, {"", {60, 24, 0, 12}}, {"b", {54, 12, 6, 12}}}},
        {"hi", true, TextAnchor::MiddleCenter, {{"hi", {24, 18, 12, 12}}}},
        {"hi", true, TextAnchor::LowerRight, {{"hi", {48, 0, 12, 12}}}},
        {"Äpfel", true, TextAnchor::LowerLeft, {{"Äpfel", {0, 0, 30, 12}}}},
        {"", true, TextAnchor::UpperLeft, {}},
    };
    const engine::FixedFontMetrics metrics;
    for (const Case& c : cases) {
        engine::UIText t;
        t.text = c.text;
        t.wrap = c.wrap;
        t.alignment = c.alignment;
        std::vector<Row> rows;
        for (const auto& line : t.layout({0, 0, 60, 48}, 10, metrics))
            rows.push_back({line.text, line.rect});
        EXPECT_EQ(rows, c.rows) << c.text;
    }
}

TEST(UITextTest, AlignmentReadsByNameAndLineSpacingSpreadsRows) {
    TextAnchor a = TextAnchor::UpperLeft;
    EXPECT_EQ(engine::readField(nlohmann::json("LowerCenter"), a), "");
    EXPECT_EQ(a, TextAnchor::LowerCenter);
    EXPECT_NE(engine::readField(nlohmann::json("Centre"), a), "");
    EXPECT_NE(engine::readField(nlohmann::json(4), a), "");
    // Neither the unknown name nor the number has changed the value read before.
    EXPECT_EQ(a, TextAnchor::LowerCenter);

    engine::UIText t;
    t.text = "a\nb";
    t.lineSpacing = 2;
    const auto lines = t.layout({0, 0, 60, 48}, 10, engine::FixedFontMetrics());
    ASSERT_EQ(lines.size(), 2u);
    // Double spacing makes each row 24 high, so two rows fill the 48 of the box and the second
    // rests on its bottom.
    EXPECT_EQ(lines[1].rect, (Rect{0, 0, 6, 24}));
    EXPECT_EQ(t.pixelSize(1.5f), 21);  // 14 x 1.5, rounded
    t.fontSize = 0;
    // A font size of zero still gives one pixel.
    EXPECT_EQ(t.pixelSize(1.5f), 1);
}

}  // namespace
