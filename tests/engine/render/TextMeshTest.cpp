/*
 * Checks text width with the built-in metric, 0.6 of the character size per glyph, and with a hook
 * that replaces it.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"

namespace {

TEST(TextMeshTest, WidthIsTheWidestLineAtTheFixedAdvance) {
    struct Case {
        const char* text;
        float characterSize;
        float width;
    };
    // "Hallo" is 5 * 0.6 = 3; in the last case "abcd" wins with 4 * 0.6 = 2.4, its carriage return
    // not counted.
    const Case cases[] = {
        {"", 1, 0},
        {"Hallo", 1, 3},
        {"\xc3\x84pfel", 0.5f, 1.5f},  // five glyphs, six bytes
        {"ab\nabcd\r\nabc", 1, 2.4f},
    };
    engine::TextMesh t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t.text = c.text;
        t.characterSize = c.characterSize;
        EXPECT_FLOAT_EQ(t.measureWidth(), c.width);
    }
}

TEST(TextMeshTest, TheMeasureHookReplacesTheFixedMetric) {
    engine::TextMesh t;
    t.text = "abc";
    engine::TextMesh::setMeasureHook(
        [](const engine::TextMesh& m) { return static_cast<float>(m.text.size()) * 10; });
    EXPECT_FLOAT_EQ(t.measureWidth(), 30);
    // The hook is static, so leaving it set would change widths in later tests.
    engine::TextMesh::setMeasureHook({});
    EXPECT_FLOAT_EQ(t.measureWidth(), 1.8f);
}

}  // namespace
