/*
 * Exercises the transform helpers on a child under a moved, turned and scaled parent, so that
 * mixing up world and local values changes the result. The pose helpers copy, align or reset a
 * transform; Save and Restore work as a pair through a record kept for the transform, which
 * Restore drops unless told to remember it. The last test sets one axis at a time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/services/extensions/TransformExtensions.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// The tolerance absorbs float rounding from passing poses through the parent's turn and scale.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformExt : ::testing::Test {
    // Must stay the first member: parent and child are created from its engine during member
    // initialization, which runs in declaration order.
    testing_support::World w;
    GameObject& parent = w.engine.createObject("parent");
    GameObject& child = w.engine.createObject("child", &parent);
    // The child's offset (1, 2, 3) is scaled by (2, 2, 1) to (2, 4, 3), then turned by 90 degrees
    // and shifted, so its world position differs from its local one. Also called by hand to put
    // the pose back.
    void SetUp() override {
        parent.transform().setLocalPosition({10, 5, 1});
        parent.transform().setLocalEulerAngles({0, 0, 90});
        parent.transform().setLocalScale({2, 2, 1});
        child.transform().setLocalPosition({1, 2, 3});
        child.transform().setLocalEulerAngles({0, 0, 15});
        child.transform().setLocalScale({3, 4, 5});
    }
};

TEST_F(TransformExt, ChildrenOnlyAreTheDirectChildrenInOrder) {
    GameObject& second = w.engine.createObject("second", &parent);
    w.engine.createObject("grandchild", &child);
    EXPECT_EQ(TransformExtensions::GetTransformsInChildrenOnly(parent.transform()),
              (std::vector<Transform*>{&child.transform(), &second.transform()}));
}

TEST_F(TransformExt, CloneFromCopiesWorldPoseAndLocalScale) {
    GameObject& target = w.engine.createObject("target");
    TransformExtensions::CloneFrom(target, child.transform());
    expectNear(target.transform().position(), child.transform().position());
    expectNear(target.transform().eulerAngles(), child.transform().eulerAngles());
    // The child's own scale is expected, not the 6, 8, 5 it comes to once the parent's scale is
    // applied.
    expectNear(target.transform().localScale(), {3, 4, 5});
}

TEST_F(TransformExt, AlignWithParentKeepsScaleResetAlsoResetsScale) {
    TransformExtensions::AlignWithParent(child.transform());
    expectNear(child.transform().position(), parent.transform().position());
    expectNear(child.transform().localEulerAngles(), Vec3::zero());
    expectNear(child.transform().localScale(), {3, 4, 5});
    TransformExtensions::Reset(child.transform());
    expectNear(child.transform().localPosition(), Vec3::zero());
    expectNear(child.transform().localScale(), Vec3::one());
}

TEST_F(TransformExt, RestoreAppliesOnlyTheChosenParts) {
    struct Case {
        bool scale, rotation, position;
    };
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true},
                   Case{true, true, true}}) {
        Transform& t = child.transform();
        // Each case starts again from the fixture's pose, since the previous one may have left 9,
        // 9, 9 or 45 degrees behind.
        SetUp();
        const Vec3 world = t.position();
        TransformExtensions::Save(t);
        t.setLocalScale({9, 9, 9});
        t.setLocalEulerAngles({0, 0, 45});
        t.setPosition({-7, -7, -7});
        ASSERT_TRUE(TransformExtensions::Restore(t, c.scale, c.rotation, c.position));
        expectNear(t.localScale(), c.scale ? Vec3{3, 4, 5} : Vec3{9, 9, 9});
        expectNear(t.localEulerAngles(), c.rotation ? Vec3{0, 0, 15} : Vec3{0, 0, 45});
        expectNear(t.position(), c.position ? world : Vec3{-7, -7, -7});
        // Even a Restore of a single part uses up the whole record, so a second one finds nothing
        // and returns false.
        EXPECT_FALSE(TransformExtensions::Restore(t));  // forgotten
    }
}

TEST_F(TransformExt, RememberKeepsTheRecordAndSaveReplacesIt) {
    Transform& t = child.transform();
    TransformExtensions::Save(t);
    t.setLocalScale({7, 7, 7});
    TransformExtensions::Save(t);
    t.setLocalScale({1, 1, 1});
    // The fourth argument keeps the record, so the next Restore succeeds too; 7, 7, 7 rather than
    // 3, 4, 5 shows that the second Save won.
    EXPECT_TRUE(TransformExtensions::Restore(t, true, false, false, true));
    expectNear(t.localScale(), {7, 7, 7});
    t.setLocalScale({1, 1, 1});
    EXPECT_TRUE(TransformExtensions::Restore(t, true, false, false, false));
    expectNear(t.localScale(), {7, 7, 7});
}

TEST(TransformExtSaved, ARecordDiesWithItsObject) {
    testing_support::World w;
    GameObject& first = w.engine.createObject("first");
    first.transform().setLocalScale({5, 5, 5});
    TransformExtensions::Save(first.transform());
    w.engine.destroyImmediate(first);
    // Often lands at the same address; either way it must not see the old record.
    GameObject& second = w.engine.createObject("second");
    EXPECT_FALSE(TransformExtensions::Restore(second.transform()));
    // A new object's scale; the old record would have made it 5, 5, 5.
    expectNear(second.transform().localScale(), Vec3::one());
}

TEST_F(TransformExt, SingleAxisSettersKeepTheOtherAxes) {
    using E = Brightfold::TransformExtensions;
    Transform& t = child.transform();
    const Vec3 world = t.position();
    E::SetPositionX(t, 1);
    E::SetPositionY(t, 2);
    expectNear(t.position(), {1, 2, world.z});
    E::SetPositionZ(t, 3);
    expectNear(t.position(), {1, 2, 3});
    E::SetLocalPositionX(t, -1);
    E::SetLocalPositionZ(t, -3);
    // Taken before SetLocalPositionY runs, so local.x shows what the X and Z setters left.
    const Vec3 local = t.localPosition();
    E::SetLocalPositionY(t, -2);
    expectNear(t.localPosition(), {-1, -2, -3});
    EXPECT_FLOAT_EQ(local.x, -1);
    E::SetLocalScaleX(t, 6);
    expectNear(t.localScale(), {6, 4, 5});
    E::SetLocalScaleY(t, 7);
    E::SetLocalScaleZ(t, 8);
    expectNear(t.localScale(), {6, 7, 8});
}

}  // namespace
