/*
 * Tests the tweens that act on a Transform or a colour: moves, scaling, rotation, punches, shakes
 * and fades. The fixture owns one object and one manager, and frames() advances all running tweens
 * at 60 updates a second by default. Tests start tweens, run slightly longer than they last and
 * compare the end state exactly; onUpdate callbacks record what happens on the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

class TransformTweenTest : public ::testing::Test {
protected:
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) tweens.update(dt, dt);
    }

    Random random;
    // The members depend on their order: random has to exist before tweens, and go before the
    // reference t.
    TweenManager tweens{random};
    GameObject go{"pig"};
    Transform& t = go.transform();
};

TEST_F(TransformTweenTest, MovesReachTheirEndAndAxisMovesLeaveTheOtherAxes) {
    t.setPosition({1, 2, 3});
    tweens.move(t, {4.3f, -5.1f, 3}, 0.5f);
    // 30 frames would be 0.5 s on paper, but the float sum of 1/60 could fall just short. The 31st
    // frame makes sure the tween ends; the other frame counts follow the same idea.
    frames(31);
    EXPECT_EQ(t.position(), Vec3(4.3f, -5.1f, 3));

    tweens.moveX(t, 7.f, 0.5f);
    // Delay and duration add up to 0.5 s, so this move overlaps the second half of moveX. Both
    // must keep their result, which works only if each writes its own axis.
    tweens.localMoveY(t, 1.5f, 0.25f).setDelay(0.25f);
    frames(31);
    EXPECT_EQ(t.position(), Vec3(7.f, 1.5f, 3));

    tweens.scaleTo(t, 2.f, 0.25f);
    tweens.localRotate(t, {0, 0, 90}, 0.25f);
    frames(16);
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(t.localEulerAngles(), Vec3(0, 0, 90));
}

TEST_F(TransformTweenTest, KillTargetStopsEveryTweenOnTheTransform) {
    tweens.moveX(t, 5.f, 1.f);
    tweens.punchScale(t, {0.1f, 0.1f, 0.1f}, 1.f);
    frames(10);
    // Both tweens are found by the transform's address, although one moves it and the other scales
    // it.
    EXPECT_EQ(tweens.killTarget(&t), 2);
    const Vec3 at = t.position();
    frames(10);
    EXPECT_EQ(t.position(), at);
}

TEST_F(TransformTweenTest, PunchesSwingAndComeBackToTheStart) {
    t.setLocalPosition({1, 1, 0});
    t.setLocalEulerAngles({0, 0, 10});
    t.setLocalScale({1, 1, 1});
    // Largest distance from the start seen so far: position, rotation and scale, in that order.
    float farthest[3] = {0, 0, 0};
    bool wentBack = false;
    tweens.punchPosition(t, {0.5f, 0, 0}, 0.4f, 2, 1.f).onUpdate([&] {
        farthest[0] = std::max(farthest[0], t.localPosition().x - 1.f);
        // Being below the start of 1 at any update proves a swing to the other side, not just a
        // return.
        wentBack = wentBack || t.localPosition().x < 1.f;
    });
    tweens.punchRotation(t, {0, 0, 20}, 0.4f).onUpdate([&] {
        farthest[1] = std::max(farthest[1], t.localEulerAngles().z - 10.f);
    });
    bool completed = false;
    tweens.punchScale(t, {-0.1f, -0.1f, -0.1f}, 0.2f, 2, 4.f)
        .setDelay(0.05f)
        .onUpdate([&] { farthest[2] = std::max(farthest[2], 1.f - t.localScale().x); })
        .onComplete([&] { completed = true; });
    // Half a second covers the 0.4 s punches and the scale punch, which ends at 0.05 + 0.2 = 0.25
    // s.
    frames(30);
    EXPECT_GT(farthest[0], 0.2f);
    EXPECT_TRUE(wentBack);
    EXPECT_GT(farthest[1], 5.f);
    EXPECT_GT(farthest[2], 0.03f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(t.localEulerAngles(), Vec3(0, 0, 10));
    EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(TransformTweenTest, ElasticityZeroNeverSwingsPastTheStart) {
    // The start position is 0, so this stays 0 unless x drops below it at some update.
    float lowest = 0;
    tweens.punchPosition(t, {1, 0, 0}, 1.f, 5, 0.f).onUpdate([&] {
        lowest = std::min(lowest, t.localPosition().x);
    });
    frames(61);
    EXPECT_EQ(lowest, 0.f);
    EXPECT_EQ(t.localPosition(), Vec3::zero());
}

TEST_F(TransformTweenTest, ShakeRepeatsWithTheSameSeedAndEndsAtTheStart) {
    // Seed, position and rotation are reset, so two runs differ only by the seed. The tweens must
    // finish inside the call, because their callbacks refer to the local path.
    auto run = [&](uint64_t seed) {
        random.setSeed(seed);
        t.setLocalPosition({2, 3, 0});
        t.setLocalEulerAngles({});
        std::vector<Vec3> path;
        tweens.shakePosition(t, 0.3f, 0.5f, 8, 90.f).onUpdate([&] {
            path.push_back(t.localPosition());
        });
        tweens.shakeRotation(t, 0.3f, 30.f, 8, 25.f).onUpdate([&] {
            path.push_back(t.localEulerAngles());
        });
        // 20 frames are about 0.33 s, enough for both 0.3 s shakes to end and restore the start.
        frames(20);
        EXPECT_EQ(t.localPosition(), Vec3(2, 3, 0));
        EXPECT_EQ(t.localEulerAngles(), Vec3::zero());
        return path;
    };
    const auto first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
    float farthest = 0, turned = 0;
    // Both shakes add one entry per update, position first, so even indexes hold positions and odd
    // ones rotations.
    for (size_t i = 0; i < first.size(); i += 2) {
        farthest = std::max(farthest, distance(first[i], {2, 3, 0}));
        turned = std::max(turned, std::abs(first[i + 1].z));
        EXPECT_EQ(first[i].z, 0.f);  // a single strength shakes in the plane only
        EXPECT_EQ(first[i + 1].x, 0.f);
    }
    EXPECT_GT(farthest, 0.1f);
    // The strength of 0.5 bounds the distance from the start; the small extra allows for float
    // rounding.
    EXPECT_LE(farthest, 0.5f + 1e-5f);
    EXPECT_GT(turned, 5.f);
}

TEST_F(TransformTweenTest, FadesChangeColourOrOnlyAlpha) {
    Color c{1, 0, 0, 1};
    // Only its address is used, as the target that isTweening looks up.
    int sprite = 0;
    auto get = [&] { return c; };
    auto set = [&](Color v) { c = v; };
    tweens.fadeAlpha(get, set, 0.45f, 0.8f, &sprite).setEase(Ease::OutQuint);
    frames(10);
    c.g = 0.5f;  // a colour change meanwhile survives an alpha fade
    frames(50);
    // The green value set by hand is still there, so the fade must rewrite alpha alone and not a
    // colour remembered from its start.
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0.45f}));
    tweens.fadeColor(get, set, Color{0, 0, 1, 1}, 0.5f, &sprite);
    EXPECT_TRUE(tweens.isTweening(&sprite));
    frames(31);
    EXPECT_EQ(c, (Color{0, 0, 1, 1}));

    float alpha = 1;
    tweens.fadeAlpha([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f, &alpha);
    frames(19);
    EXPECT_EQ(alpha, 0.f);
}

}  // namespace
}  // namespace engine
