/*
 * Tests how a localized label rewrites the text component on its own object in its first frame:
 * font, size, offset, translation, wrapping and shrinking. The fixture builds a mesh holding a
 * key, then a test sets the device language and runs a frame; the static wrapping and sizing
 * helpers are called on the mesh directly, without one. Each test has its own engine, so a
 * language tag set in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/text/TextLabelLocalization.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "tests/support/World.h"

namespace {

using Brightfold::TextLabelLocalization;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/app/text/fixtures");

class TextLabelLocalizationTest : public ::testing::Test {
protected:
    // The limits are set after the component is added and read later, when a frame runs or a
    // helper is called. A limit of 0 turns its rule off.
    TextLabelLocalization& label(const std::string& key, int fontSize, float rowLength = 0,
                                 float maxLetters = 0) {
        auto& o = w.engine.createObject("label");
        auto& mesh = o.addComponent<engine::TextMesh>();
        mesh.text = key;
        mesh.fontSize = fontSize;
        auto& l = o.addComponent<TextLabelLocalization>();
        l.lebelLenght = rowLength;
        l.maxLettersPerRow = maxLetters;
        return l;
    }

    World w{kFixtures};
};

TEST_F(TextLabelLocalizationTest, TakesTheFontAndTextOfTheDeviceLanguage) {
    struct Case {
        const char* tag;
        const char* font;
        int fontSize;
        float y;
        const char* text;
    };
    // From a size of 20 the default font gains 10 points, the Russian font loses 1 and the
    // built-in font loses 2. The rows after German and English expect the English text, which the
    // lookup falls back to.
    const Case cases[] = {
        {"de-DE", TextLabelLocalization::DEFAULT_FONT, 30, 0, "Hallo Welt"},
        {"en-US", TextLabelLocalization::DEFAULT_FONT, 30, 0, "Hello world"},
        {"ru-RU", TextLabelLocalization::RUSSIAN_FONT, 19, -0.02f, "Hello world"},
        {"ja-JP", TextLabelLocalization::BUILTIN_FONT, 18, 0, "Hello world"},
        {"zh-HK", TextLabelLocalization::BUILTIN_FONT, 18, 0, "Hello world"},
        {"ko-KR", TextLabelLocalization::BUILTIN_FONT, 18, 0, "Hello world"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        w.engine.device().languageTag = c.tag;
        auto& l = label("label.hello", 20);
        w.frames(1);
        ASSERT_TRUE(l.label);
        EXPECT_EQ(l.label->font, c.font);
        EXPECT_EQ(l.label->fontSize, c.fontSize);
        EXPECT_EQ(l.getInitialFontSize(), c.fontSize);
        EXPECT_NEAR(l.transform().localPosition().y, c.y, 1e-6f);
        EXPECT_EQ(l.label->text, c.text);
        w.engine.destroy(l.gameObject());
        w.frames(1);
    }
}

TEST_F(TextLabelLocalizationTest, AUiTextTakesTheFontAndTheWholeTranslation) {
    w.engine.device().languageTag = "ru-RU";
    auto& o = w.engine.createObject("ui_label");
    auto& text = o.addComponent<engine::UIText>();
    text.text = "label.hello";
    text.fontSize = 20;
    auto& l = o.addComponent<TextLabelLocalization>();
    l.lebelLenght = 0.1f;    // a UI text is laid out by its rect transform: no wrapping,
    l.maxLettersPerRow = 2;  // and no shrinking
    w.frames(1);
    EXPECT_FALSE(l.label);
    ASSERT_TRUE(l.labelUI);
    EXPECT_EQ(text.font, TextLabelLocalization::RUSSIAN_FONT);
    // Shrinking would show here: 11 letters against a limit of 2 would bring the size down to the
    // minimum, not to 19.
    EXPECT_EQ(text.fontSize, 19);
    EXPECT_EQ(l.getInitialFontSize(), 19);
    EXPECT_NEAR(l.transform().localPosition().y, -0.02f, 1e-6f);
    EXPECT_EQ(text.text, "Hello world");
}

TEST_F(TextLabelLocalizationTest, MovesARussianLabelDownItsOwnAxis) {
    w.engine.device().languageTag = "ru";
    auto& l = label("greeting", 20);
    l.transform().setLocalEulerAngles({0, 0, 90});
    w.frames(1);
    // The offset is (0, -0.02) in the label's own axes, and a turn of 90 degrees about z carries
    // it to (0.02, 0). A shift along the parent's y axis would fail here.
    EXPECT_NEAR(l.transform().localPosition().x, 0.02f, 1e-6f);
    EXPECT_NEAR(l.transform().localPosition().y, 0, 1e-6f);
}

TEST_F(TextLabelLocalizationTest, WrapsWordsIntoRowsNoWiderThanTheLimit) {
    auto& l = label("", 20);
    engine::TextMesh* mesh = l.gameObject().getComponent<engine::TextMesh>();
    // Each glyph is 0.6 wide: rows of up to 10 characters fit a half-width of 3.
    TextLabelLocalization::wrapTextMesh(mesh, "the cow says moo to the sheep", 3);
    // "the cow says" would be 12 characters, so the first row ends after "cow". The last row keeps
    // the space after its word.
    EXPECT_EQ(mesh->text, "the cow\nsays moo\nto the\nsheep ");
    TextLabelLocalization::wrapTextMesh(mesh, "the cow says moo", 0);
    EXPECT_EQ(mesh->text, "the cow says moo");
    // A word wider than the limit gets a row of its own.
    TextLabelLocalization::wrapTextMesh(mesh, "a tractorandtrailer b", 3);
    EXPECT_EQ(mesh->text, "a\ntractorandtrailer\nb ");
    // A line break in the text splits rows before any wrapping.
    mesh->text = "12345\n1234567890";
    EXPECT_FLOAT_EQ(TextLabelLocalization::renderedHalfWidth(*mesh), 3.f);
    l.transform().setLocalScale({-2, 1, 1});
    // The scale counts by its size, not its sign: a factor of -2 doubles 3 to 6.
    EXPECT_FLOAT_EQ(TextLabelLocalization::renderedHalfWidth(*mesh), 6.f);
}

TEST_F(TextLabelLocalizationTest, ShrinksTheFontForRowsLongerThanTheLetterLimit) {
    struct Case {
        float maxLetters;
        int longest;
        int fontSize;
    };
    // The expected sizes fit 30 - 40 * (longest / maxLetters - 1): 9 letters against 8 are 12.5 %
    // too long, which takes off 5 points and gives 25. Rows within the limit get the full 30, and
    // a limit of 0 leaves the mesh at its 99.
    const Case cases[] = {
        {10, 12, 22},  // 20 % too long: 8 points
        {10, 10, 30},
        {10, 3, 30},
        {0, 40, 99},
        {8, 9, 25},
        {1, 500, TextLabelLocalization::MIN_FONT_SIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxLetters) + "/" + std::to_string(c.longest));
        auto& l = label("", 20, 0, c.maxLetters);
        l.initialFontSize = 30;
        engine::TextMesh* mesh = l.gameObject().getComponent<engine::TextMesh>();
        // 99 differs from the initial size and from each shrunk size, so it shows whether the mesh
        // was written at all.
        mesh->fontSize = 99;
        TextLabelLocalization::dynamicFontSize(mesh, c.longest);
        EXPECT_EQ(mesh->fontSize, c.fontSize);
    }
}

TEST_F(TextLabelLocalizationTest, AppliesTheSizeRuleAfterWrappingAtStart) {
    w.engine.device().languageTag = "en";
    auto& l = label("two.lines", 10, 0, 5);  // "first\nsecond": 6 letters in the longest row
    w.frames(1);
    // Size 10 becomes 20 with the default font; 6 letters against 5 are 20 % too long, so 8 points
    // go and 12 remain.
    EXPECT_EQ(l.getInitialFontSize(), 20);
    EXPECT_EQ(l.label->fontSize, 12);
    EXPECT_EQ(l.label->text, "first\nsecond");
    // These five characters take 15 bytes in UTF-8, so counting bytes would make the row look
    // three times as long.
    EXPECT_EQ(TextLabelLocalization::characterCount("のうじょう"), 5);
}

TEST_F(TextLabelLocalizationTest, ALabelWithoutTextMeshIsLoggedAndLeftAlone) {
    engine::LogCapture log;
    auto& o = w.engine.createObject("bare");
    o.addComponent<TextLabelLocalization>();
    w.frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "bare: TextLabelLocalization has no text"));
}

}  // namespace
