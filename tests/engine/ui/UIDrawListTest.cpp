/*
 * Checks the list of draw items that the interface system builds during a frame, and the canvas
 * scale behind its pixel sizes. Scene units are multiplied by that scale, text is broken into rows
 * with the installed font metrics, and canvases are sorted by order before their elements are
 * listed. Changes to elements or metrics show up after the next frame, so the tests run one before
 * reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "tests/support/World.h"

namespace {

using engine::Rect;
using engine::UIDrawItem;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/ui/fixtures");

// Items without an object show up as a question mark, so the comparison still sees them.
std::vector<std::string> namesOf(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> names;
    for (const UIDrawItem& i : items) names.push_back(i.object ? i.object->name() : "?");
    return names;
}

TEST(CanvasScaleTest, AReferenceResolutionFitsTheScreenByWidthHeightOrBoth) {
    struct Case {
        int width, height;
        engine::Vec2 reference;
        float match, scaleFactor, expected;
    };
    // Width alone gives 1920 / 1024 = 1.875 and height alone 1080 / 768 = 1.40625. Half way
    // between is their geometric mean, about 1.6238; a plain average would be 1.6406 and fail.
    const Case cases[] = {
        {2048, 1536, {1024, 768}, 0.3f, 1, 2},      // same shape: every match agrees
        {1920, 1080, {1024, 768}, 0, 1, 1.875f},    // by width
        {1920, 1080, {1024, 768}, 1, 1, 1.40625f},  // by height
        {1920, 1080, {1024, 768}, 0.5f, 1, 1.62380f},
        {1920, 1080, {0, 0}, 0.5f, 2, 2},  // no reference: the fixed factor
    };
    for (const Case& c : cases) {
        World w;
        w.engine.device().setScreen(c.width, c.height);
        auto& canvas = w.engine.createObject("Canvas").addComponent<engine::Canvas>();
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        canvas.scaleFactor = c.scaleFactor;
        EXPECT_NEAR(canvas.scale(), c.expected, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST(UIDrawListTest, CanvasesDrawInOrderAndTheirElementsInSceneOrderInScreenPixels) {
    World w(kFixtures);
    w.engine.device().setScreen(1536, 1152);  // 1.5 x the reference
    ASSERT_TRUE(w.engine.loadSceneNow("Menu"));
    w.frames(1);
    const auto& items = w.engine.room<engine::UISystem>().drawList();
    // Hidden is inactive; Card sits on a canvas of a higher order; the overlay covers all.
    ASSERT_EQ(namesOf(items), (std::vector<std::string>{"Panel", "Label", "Card", "Overlay"}));

    EXPECT_EQ(items[0].rect, (Rect{0, 0, 1536, 150}));
    EXPECT_EQ(items[0].sprite, "panel_bg");
    EXPECT_EQ(items[0].color.a, 0.5f);
    EXPECT_TRUE(items[0].raycastTarget);

    const UIDrawItem& label = items[1];
    EXPECT_EQ(label.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(label.font, "Fonts/KGEmpireofDirt");
    EXPECT_EQ(label.pixelSize, 30);
    ASSERT_EQ(label.lines.size(), 1u);
    EXPECT_EQ(label.lines[0].text, "hello");
    // Five characters at 0.6 x 30 px make 90 across, and a row is 1.2 x 30 = 36 high. Centring in
    // 1536 x 150 gives 723 and 57.
    EXPECT_EQ(label.lines[0].rect, (Rect{723, 57, 90, 36}));  // centred in the panel
    EXPECT_FALSE(label.raycastTarget);

    // Centred on the screen: (1536 - 300) / 2 = 618 and (1152 - 150) / 2 = 501.
    EXPECT_EQ(items[2].rect, (Rect{618, 501, 300, 150}));  // the outer canvas's scale
    EXPECT_TRUE(items[2].sliced);
    EXPECT_EQ(items[3].rect, (Rect{0, 0, 1536, 1152}));
    // A fully transparent image stays in the list.
    EXPECT_EQ(items[3].color.a, 0);

    w.engine.find("Screen/Popup/Card")->getComponent<engine::UIImage>()->setEnabled(false);
    // Below the order of the other canvases, so the overlay moves from last to first.
    w.engine.find("Overlay")->getComponent<engine::Canvas>()->sortingOrder = -1;
    w.frames(1);
    EXPECT_EQ(namesOf(w.engine.room<engine::UISystem>().drawList()),
              (std::vector<std::string>{"Overlay", "Panel", "Label"}));
}

// Every character twenty pixels wide, lines twenty apart.
struct WideMetrics : engine::FontMetrics {
    // Ignores font and pixel size, so the expected widths depend on the character count alone.
    float lineWidth(std::string_view line, std::string_view, int) const override {
        return 20.f * static_cast<float>(line.size());
    }
    float lineHeight(std::string_view, int) const override { return 20; }
};

TEST(UIDrawListTest, TextIsLaidOutWithTheMetricsThePlayerInstalls) {
    World w(kFixtures);
    w.engine.device().setScreen(1024, 768);
    ASSERT_TRUE(w.engine.loadSceneNow("Menu"));
    auto* label = w.engine.find("Screen/Panel/Label")->getComponent<engine::UIText>();
    label->text = std::string(30, 'x') + " " + std::string(30, 'y');  // 1220 px in one row
    auto& ui = w.engine.room<engine::UISystem>();
    ui.setFontMetrics(std::make_shared<WideMetrics>());
    w.frames(1);
    ASSERT_EQ(ui.drawList()[1].lines.size(), 2u);
    // The second row is the lower one. Two rows of 20 centred in the 100 px panel fill 30 to 70,
    // and 600 px centred in 1024 start at 212.
    EXPECT_EQ(ui.drawList()[1].lines[1].rect, (Rect{212, 30, 600, 20}));
    // The same 61 characters now take 732 px, which fits in one row again.
    ui.setFontMetrics(nullptr);  // back to the fixed metric: 0.6 x 20 px a character
    w.frames(1);
    ASSERT_EQ(ui.drawList()[1].lines.size(), 1u);
    EXPECT_EQ(ui.drawList()[1].lines[0].rect.width, 12 * 61);
}

}  // namespace
