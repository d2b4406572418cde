/*
 * Checks that a clipper hides interface elements outside its rectangle. The fixture nests canvas,
 * clipper, content and two images, and runs one frame so that culling has happened. Tests then
 * scroll the content, switch the clipper off and on, or leave the canvas out, and read back the
 * clip rectangle and each image's culled state.
 */
#include <gtest/gtest.h>

#include "app/camera/BF_UIClipper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/World.h"

namespace {

using Brightfold::BF_UIClipper;
using engine::Rect;
using testing_support::World;

// With the default position the element is centred on its parent, which is why a 100 by 100
// clipper covers -50 to 50.
engine::RectTransform& rectOn(engine::GameObject& o, engine::Vec2 size, engine::Vec2 at = {}) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.sizeDelta = size;
    r.anchoredPosition = at;
    return r;
}

struct ClippedList : ::testing::Test {
    World w;
    engine::GameObject* clipObject = nullptr;
    BF_UIClipper* clipper = nullptr;
    engine::UIImage* inside = nullptr;
    engine::UIImage* outside = nullptr;

    void build(bool withCanvas) {
        auto& canvas = w.engine.createObject("Canvas");
        if (withCanvas) canvas.addComponent<engine::Canvas>();
        rectOn(canvas, {400, 400});
        clipObject = &w.engine.createObject("ScrollView", &canvas);
        rectOn(*clipObject, {100, 100});
        clipper = &clipObject->addComponent<BF_UIClipper>();
        auto& content = w.engine.createObject("Content", clipObject);
        rectOn(content, {100, 100});
        auto& a = w.engine.createObject("a", &content);
        rectOn(a, {10, 10});
        inside = &a.addComponent<engine::UIImage>();
        auto& b = w.engine.createObject("b", &content);
        rectOn(b, {10, 10}, {80, 0});  // 75..85 across: right of the view
        outside = &b.addComponent<engine::UIImage>();
        w.frames(1);
    }
};

TEST_F(ClippedList, ElementsBelowAreCulledToTheClipperEveryFrame) {
    build(true);
    EXPECT_FALSE(clipper->isClippingDisabled);
    EXPECT_EQ(clipper->clipRect(), (Rect{-50, -50, 100, 100}));
    EXPECT_FALSE(inside->culled());
    EXPECT_TRUE(outside->culled());
    // The images are grandchildren of the clipper, so targets are found below its direct children
    // too.
    EXPECT_EQ(clipper->clipTargets.size(), 2u);

    // Scrolling the content brings the second element into view.
    clipObject->findChild("Content")->getComponent<engine::RectTransform>()->anchoredPosition = {
        -40, 0};
    // Moved by -40, the second image spans 35 to 45 and the first -45 to -35, so both now fit
    // inside -50 to 50.
    w.frames(1);
    EXPECT_FALSE(outside->culled());
    EXPECT_FALSE(inside->culled());
}

TEST_F(ClippedList, DisabledItShowsEverythingAndLeavesTheRegistry) {
    build(true);
    auto& registry = w.engine.room<engine::ClipperRegistry>();
    EXPECT_TRUE(registry.contains(*clipper));
    clipper->setEnabled(false);
    EXPECT_TRUE(clipper->isClippingDisabled);
    EXPECT_FALSE(registry.contains(*clipper));
    EXPECT_EQ(clipper->clipRect(), (Rect{-10000, -10000, 20000, 20000}));
    // No frame has run since the switch, so disabling must lift the culling at once, and enabling
    // must bring it back at once.
    EXPECT_FALSE(outside->culled());
    clipper->setEnabled(true);
    EXPECT_TRUE(outside->culled());
}

TEST_F(ClippedList, WithoutACanvasNothingShows) {
    build(false);
    // Without a canvas the clip rectangle is empty, so even the image in the middle is culled.
    EXPECT_EQ(clipper->clipRect(), Rect{});
    EXPECT_TRUE(inside->culled());
    EXPECT_TRUE(outside->culled());
}

}  // namespace
