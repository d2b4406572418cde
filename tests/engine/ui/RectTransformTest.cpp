/*
 * Checks how anchors, pivot and size turn into corners, how a rectangle and its transform stay in
 * step, and how layout fields are read from scenes and JSON. World coordinates have their origin
 * at the screen centre with y pointing up. Corners are numbered from the bottom left, with 1 at
 * the top left and 2 at the top right.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/World.h"

namespace {

using engine::Vec3;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/ui/fixtures");

// Compares x and y only; a difference in z goes unnoticed.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheCorners) {
    World w;
    w.engine.device().setScreen(800, 600);
    auto& canvas = w.engine.createObject("Canvas");
    auto& root = canvas.addComponent<engine::RectTransform>();
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};
    // With anchors at opposite corners of the parent the size is the parent's plus sizeDelta, so
    // zero fills the screen.
    root.sizeDelta = {0, 0};
    auto& centred = w.engine.createObject("Centred", &canvas).addComponent<engine::RectTransform>();
    centred.sizeDelta = {200, 100};
    // The centre sits at 50, 20 with half sizes 100 and 50, hence corners at -50, -30 and 150, 70.
    centred.anchoredPosition = {50, 20};
    auto& band = w.engine.createObject("Band", &canvas).addComponent<engine::RectTransform>();
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0.5f};
    band.pivot = {0, 0};
    // The anchors span 800 across, so the width is 780. With the pivot at the lower left, the
    // offset of 10 moves the left edge from -400 to -390.
    band.sizeDelta = {-20, 0};
    band.anchoredPosition = {10, 0};

    EXPECT_EQ(root.size(), (engine::Vec2{800, 600}));
    auto c = centred.worldCorners();
    expectNear(c[0], {-50, -30});
    expectNear(c[2], {150, 70});
    auto b = band.worldCorners();
    expectNear(b[0], {-390, -300});
    expectNear(b[2], {390, 0});
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    World w;
    auto& canvas = w.engine.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    auto& child = w.engine.createObject("Child", &canvas);
    auto& rect = child.addComponent<engine::RectTransform>();
    rect.anchoredPosition = {5, 5};
    w.frames(1);
    // Changes the transform directly; the next frame has to carry x and y back into the anchored
    // position.
    child.transform().setLocalPosition({15, 0, 3});
    w.frames(1);
    EXPECT_EQ(rect.anchoredPosition, (engine::Vec2{15, 0}));
    rect.anchoredPosition = {1, 2};
    w.frames(1);
    // The position flows the other way here, and the z of 3 set earlier survives.
    EXPECT_EQ(child.transform().localPosition(), (Vec3{1, 2, 3}));
}

TEST(RectTransformTest, ScenesSetLayoutFieldsAndTheCanvasScalesTheScreen) {
    World w(kFixtures);
    w.engine.device().setScreen(1000, 600);
    ASSERT_TRUE(w.engine.loadSceneNow("Panel"));
    engine::GameObject* panel = w.engine.find("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    auto* rect = panel->getComponent<engine::RectTransform>();
    // Half the screen in both directions, so the canvas scales by 2 and its corner lies at -250,
    // 150.
    EXPECT_EQ(rect->parentSize(), (engine::Vec2{500, 300}));
    auto c = rect->worldCorners();
    expectNear(c[1], {-240, 140});  // top left: 10 in from the canvas's top left corner
    const auto* layout = panel->getComponent<engine::LayoutGroup>();
    EXPECT_EQ(layout->padding, (engine::RectOffset{4, 0, 2, 0}));
    // The left padding moves x and narrows the width. The top padding of 2 only lowers the height,
    // because y is the bottom edge.
    EXPECT_EQ(layout->inner({0, 0, 200, 100}), (engine::Rect{4, 0, 196, 98}));
    EXPECT_TRUE(panel->getComponent<engine::UIImage>()->sliced);
}

TEST(RectTransformTest, PaddingReadsFourSidesOrNamedOnes) {
    engine::RectOffset p;
    EXPECT_EQ(engine::readField(nlohmann::json::parse("[1, 2, 3, 4]"), p), "");
    EXPECT_EQ(p, (engine::RectOffset{1, 2, 3, 4}));
    // The refused inputs fail for different reasons: too few sides, an unknown side name and a
    // fractional number.
    EXPECT_NE(engine::readField(nlohmann::json::parse("[1, 2]"), p), "");
    EXPECT_NE(engine::readField(nlohmann::json::parse(R"({"middle": 1})"), p), "");
    EXPECT_NE(engine::readField(nlohmann::json::parse(R"({"left": 1.5})"), p), "");
    EXPECT_EQ(p, (engine::RectOffset{1, 2, 3, 4}));  // a refused value changes nothing
}

}  // namespace
