/*
 * Checks two halves of clipping: how an image decides that it is culled by a rectangle, and how
 * the registry calls its clippers as frames run. The first half calls cull directly and needs no
 * frame; the second counts calls over several frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/World.h"

namespace {

using engine::Rect;
using testing_support::World;

struct CountingClipper : engine::Component, engine::Clipper {
    int calls = 0;
    void performClipping() override { ++calls; }
};

// The position is the offset of the image's centre from the canvas centre, so each image reaches 5
// units to either side of it.
engine::UIImage& imageAt(engine::Engine& e, engine::GameObject& canvas, engine::Vec2 at) {
    auto& o = e.createObject("image", &canvas);
    auto& r = o.addComponent<engine::RectTransform>();
    r.sizeDelta = {10, 10};
    r.anchoredPosition = at;
    return o.addComponent<engine::UIImage>();
}

TEST(ClippingTest, ElementsOutsideTheClipRectangleAreCulled) {
    World w;
    auto& canvas = w.engine.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>().sizeDelta = {100, 100};
    auto& inside = imageAt(w.engine, canvas, {0, 0});
    auto& edge = imageAt(w.engine, canvas, {24, 0});     // spans 19..29: overlaps
    auto& outside = imageAt(w.engine, canvas, {40, 0});  // spans 35..45
    // Covers -20 to 20 on both axes, so the edge image overlaps it by a single unit.
    const Rect clip{-20, -20, 40, 40};
    for (auto* img : {&inside, &edge, &outside}) img->cull(clip, true);
    EXPECT_FALSE(inside.culled());
    EXPECT_FALSE(edge.culled());
    EXPECT_TRUE(outside.culled());
    EXPECT_EQ(inside.canvasRect(), (Rect{-5, -5, 10, 10}));
    // With false as the second argument even an image inside the rectangle is culled.
    inside.cull(clip, false);
    EXPECT_TRUE(inside.culled());
}

TEST(ClippingTest, TheRegistryClipsRegisteredClippersBeforeEachDraw) {
    World w;
    auto& a = w.engine.createObject("a").addComponent<CountingClipper>();
    auto& b = w.engine.createObject("b").addComponent<CountingClipper>();
    auto& registry = w.engine.room<engine::ClipperRegistry>();
    registry.add(a, a);
    registry.add(a, a);  // once only
    registry.add(b, b);
    w.frames(2);
    registry.remove(a);
    // Destroying the owner takes its clipper out without a call to remove, which is why the count
    // ends at zero.
    w.engine.destroy(b.gameObject());
    w.frames(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(registry.count(), 0);
}

}  // namespace
