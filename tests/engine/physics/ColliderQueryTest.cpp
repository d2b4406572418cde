/*
 * Checks which colliders a world point hits and in what order they are returned. The first tests
 * ask single box and polygon colliders directly, with turned, scaled and offset shapes whose world
 * positions are worked out by hand. The later ones ask Physics2D about a whole world, mostly at
 * the origin where the boxes overlap. There a hit must pass the layer mask, be enabled and belong
 * to an active object, and the hits come front to back: by sorting first, then by z, then by scene
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

struct PointCase {
    Vec2 point;
    bool inside;
};

TEST(ColliderQuery, BoxTestsInItsObjectsTurnedAndScaledSpace) {
    testing_support::World w;
    // Under a parent turned by 90 degrees: the box spans x 0..1 (offset 0.5), y -0.5..0.5 in
    // its own space, scaled twice along its own x, so in the world x 1.5..2.5 and y 1..3.
    GameObject& parent = w.engine.createObject("parent");
    parent.transform().setLocalPosition({2, 1, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    GameObject& o = w.engine.createObject("box", &parent);
    // One corner traced: (1, 0.5) is scaled to (2, 0.5), turned to (-0.5, 2) and moved by the
    // parent to (1.5, 3), the top left of the world box.
    o.transform().setLocalScale({2, 1, 1});
    auto& box = o.addComponent<BoxCollider2D>();
    box.offset = {0.5f, 0};
    for (const PointCase& c :
         std::vector<PointCase>{{{2, 2}, true},
                                {{2.4f, 2.9f}, true},
                                {{1.6f, 1.1f}, true},
                                {{2, 0.9f}, false},
                                {{1.4f, 2}, false},
                                {{3, 1.2f}, false},  // where it would lie unturned
                                {{2, 3.1f}, false}})
        EXPECT_EQ(box.overlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    // The turn swaps the sides: 2 wide and 1 high before it, 1 wide and 2 high after. The turn is
    // computed in floats, hence the tolerance.
    const Rect b = box.worldBounds();
    EXPECT_NEAR(b.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.y, 1, 1e-5f);
    EXPECT_NEAR(b.width, 1, 1e-5f);
    EXPECT_NEAR(b.height, 2, 1e-5f);
    // The centre includes the offset: (0.5, 0) is scaled to (1, 0), turned to (0, 1) and moved to
    // (2, 2).
    EXPECT_NEAR(box.worldCenter().x, 2, 1e-5f);
    EXPECT_NEAR(box.worldCenter().y, 2, 1e-5f);
}

TEST(ColliderQuery, ConcavePolygonTestsInItsObjectsSpace) {
    testing_support::World w;
    GameObject& o = w.engine.createObject("L");
    o.transform().setLocalPosition({10, 0, 0});
    // A half turn together with the scale of 2 multiplies by -2. Going back from world (9, -1)
    // gives (0.5, 0.5), and taking off the offset gives (1.5, 1.5), which is in the cut-out
    // quarter.
    o.transform().setLocalEulerAngles({0, 0, 180});
    o.transform().setLocalScale({2, 2, 1});
    auto& poly = o.addComponent<PolygonCollider2D>();
    // An L: the square 0..2 x 0..2 without its top right quarter, moved by the offset.
    poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    poly.offset = {-1, -1};
    // Local p maps to world (10, 0) - 2 * (p + offset).
    for (const PointCase& c : std::vector<PointCase>{{{11, 1}, true},   // local (0.5, 0.5) - offset
                                                     {{9, 1}, true},    // local (1.5, 0.5)
                                                     {{11, -1}, true},  // local (0.5, 1.5)
                                                     {{9, -1}, false},  // the missing quarter
                                                     {{12.5f, 1}, false},  // past the left edge
                                                     {{10.5f, 0.5f}, true}})
        EXPECT_EQ(poly.overlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    // The world points keep the order of the local ones. Point 0 is (0, 0), with the offset (-1,
    // -1), so it lands at (12, 2); point 2 is (2, 1), with the offset (1, 0), so it lands at (8,
    // 0).
    const auto world = poly.worldPoints();
    ASSERT_EQ(world.size(), 6u);
    EXPECT_NEAR(world[0].x, 12, 1e-4f);
    EXPECT_NEAR(world[0].y, 2, 1e-4f);
    EXPECT_NEAR(world[2].x, 8, 1e-4f);
    EXPECT_NEAR(world[2].y, 0, 1e-4f);
}

TEST(ColliderQuery, FlatObjectsAndTooFewPointsHitNothing) {
    testing_support::World w;
    GameObject& flat = w.engine.createObject("flat");
    // A scale of 0 cannot be undone, so there is no way from the world point back to the box's
    // space; the query must answer false even at the object's own position.
    flat.transform().setLocalScale({0, 1, 1});
    auto& box = flat.addComponent<BoxCollider2D>();
    EXPECT_FALSE(box.overlapPoint({0, 0}));
    auto& line = w.engine.createObject("line").addComponent<PolygonCollider2D>();
    // Two points enclose no area, so even a point right on the line between them is no hit.
    line.points = {{0, 0}, {1, 1}};
    EXPECT_FALSE(line.overlapPoint({0.5f, 0.5f}));
}

TEST(ColliderQuery, OnlyEnabledCollidersOfActiveObjectsInTheMaskCount) {
    testing_support::World w;
    auto make = [&](const char* name, int layer) -> BoxCollider2D& {
        GameObject& o = w.engine.createObject(name);
        o.setLayer(layer);
        // The z grows with the number of root objects, so later ones lie further back and the
        // expected order below is the order of creation.
        o.transform().setLocalPosition({0, 0, static_cast<float>(w.engine.roots().size())});
        return o.addComponent<BoxCollider2D>();
    };
    BoxCollider2D& plain = make("plain", Layers::Default);
    BoxCollider2D& hud = make("hud", Layers::HUDController);
    BoxCollider2D& ignored = make("ignored", 2);  // "Ignore Raycast"
    BoxCollider2D& off = make("off", Layers::Default);
    off.setEnabled(false);
    BoxCollider2D& hidden = make("hidden", Layers::Default);
    hidden.gameObject().setActive(false);
    BoxCollider2D& trigger = make("trigger", Layers::Default);
    trigger.isTrigger = true;

    std::vector<Collider2D*> hits;
    // Of the six, the default mask leaves out layer 2, and the disabled and the inactive one do
    // not count. A trigger is hit like any other collider.
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 10), 3);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{&plain, &hud, &trigger}));
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 10,
                                              Layers::mask(Layers::HUDController)),
              1);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{&hud}));
    // Layer 2 is skipped by the default mask, not by the collider itself: a mask that names it
    // finds the object.
    EXPECT_EQ(Physics2D::overlapPoint(w.engine, {0, 0}, Layers::mask(2)), &ignored);
    EXPECT_EQ(Physics2D::overlapPoint(w.engine, {5, 5}), nullptr);

    // Switching on and off takes effect at once; a destroyed collider is gone.
    off.setEnabled(true);
    hidden.gameObject().setActive(true);
    plain.setEnabled(false);
    // Of the three hits before, plain drops out while off and hidden come in: 3 - 1 + 2 = 4.
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 10), 4);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{&hud, &off, &hidden, &trigger}));
    w.engine.destroy(hud.gameObject());
    // The frame lets the destruction take effect before the next query, which then finds one
    // fewer.
    w.frames(1);
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 10), 3);
}

TEST(ColliderQuery, ResultLimitKeepsTheFrontMost) {
    testing_support::World w;
    std::vector<Collider2D*> made;
    for (int i = 0; i < 4; ++i) {
        GameObject& o = w.engine.createObject("o" + std::to_string(i));
        o.transform().setLocalPosition({0, 0, static_cast<float>(3 - i)});  // the last is nearest
        made.push_back(&o.addComponent<BoxCollider2D>());
    }
    std::vector<Collider2D*> hits(10, nullptr);  // a reused buffer holds only the hits after
    // The hits must be sorted before they are cut to the limit; cutting in scene order would
    // return made[0] and made[1], the two furthest away.
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 2), 2);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{made[3], made[2]}));
    // A limit of 0 still empties the buffer, so no hits of the query before are left in it.
    EXPECT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 0), 0);
    EXPECT_TRUE(hits.empty());
}

// Two overlapping colliders A (made first) and B; which is in front.
struct FrontCase {
    const char* what;
    const char* layerA;  // null: no renderer
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    // True puts A's renderer on a parent that has no collider of its own.
    bool rendererOnParentOfA;
    const char* front;
};

// The rows walk down the comparison: drawn before undrawn, then sorting layer, sorting order,
// smaller z and finally scene order. In the row with the unknown layer, order 3 beats 2, which
// shows that both layers rank the same.
TEST(ColliderQuery, FrontMostFirst) {
    const FrontCase cases[] = {
        {"higher sorting layer beats higher order", "Front", 0, 0, "Default", 10, 0, false, "A"},
        {"same layer: higher order", "Default", 1, 0, "Default", 2, 0, false, "B"},
        {"same sorting: smaller z", "Default", 0, 1, "Default", 0, -1, false, "B"},
        {"sorting beats depth", "HUD", 0, 5, "Default", 0, -5, false, "A"},
        {"drawn beats undrawn", "Background", 0, 5, nullptr, 0, -5, false, "A"},
        {"undrawn: smaller z", nullptr, 0, 2, nullptr, 0, 1, false, "B"},
        {"renderer of a parent counts", "UI", 0, 0, "Default", 100, 0, true, "A"},
        {"unknown layer sorts as Default", "Nowhere", 3, 0, "Default", 2, 0, false, "A"},
        {"a full tie: scene order", "Default", 0, 0, "Default", 0, 0, false, "A"},
    };
    for (const FrontCase& c : cases) {
        testing_support::World w;
        auto make = [&](const char* name, const char* layer, int order, float z, bool onParent) {
            GameObject* parent = nullptr;
            if (onParent) parent = &w.engine.createObject(std::string(name) + "_parent");
            GameObject& o = w.engine.createObject(name, parent);
            o.transform().setLocalPosition({0, 0, z});
            if (layer) {
                // The collider always goes on the child, so with a parent it has to look upwards
                // to find the renderer that sorts it.
                auto& r = (parent ? *parent : o).addComponent<Renderer>();
                r.sortingLayer = layer;
                r.sortingOrder = order;
            }
            o.addComponent<BoxCollider2D>();
        };
        make("A", c.layerA, c.orderA, c.zA, c.rendererOnParentOfA);
        make("B", c.layerB, c.orderB, c.zB, false);
        std::vector<Collider2D*> hits;
        // Stops the test unless both were hit, since hits[0] is read next.
        ASSERT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 5), 2) << c.what;
        EXPECT_EQ(hits[0]->name(), c.front) << c.what;
    }
}

TEST(ColliderQuery, CollidersOfOneObjectKeepTheirOrder) {
    testing_support::World w;
    GameObject& o = w.engine.createObject("two");
    auto& first = o.addComponent<BoxCollider2D>();
    auto& second = o.addComponent<BoxCollider2D>();
    std::vector<Collider2D*> hits;
    ASSERT_EQ(Physics2D::overlapPointNonAlloc(w.engine, {0, 0}, hits, 5), 2);
    // Both share one z and have no renderer, so the order in which they were added is the last
    // tie-break.
    EXPECT_EQ(hits, (std::vector<Collider2D*>{&first, &second}));
    EXPECT_EQ(o.getComponents<BoxCollider2D>(), (std::vector<BoxCollider2D*>{&first, &second}));
}

}  // namespace
