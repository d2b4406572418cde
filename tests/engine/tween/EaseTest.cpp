/*
 * Tests the easing curves as plain functions from time to progress, through evaluateEase and the
 * name lookups. Checks of end points and names loop over one shared table, while inner values come
 * from hand-worked points. The elastic curves are judged by sampling: how far they overshoot and
 * how often they cross the end value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The end-point and name tests loop over this list, so a new curve is covered by them only once it
// is added here.
constexpr Ease kAll[] = {Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InQuint,     Ease::OutQuint,  Ease::InOutQuint, Ease::InCirc,
                         Ease::OutCirc,     Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic,
                         Ease::InOutElastic};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(toString(e));
        // Exact comparison on purpose: a tween has to land on its end value, not merely near it.
        EXPECT_EQ(evaluateEase(e, 0.f), 0.f);
        EXPECT_EQ(evaluateEase(e, 1.f), 1.f);
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.f);  // outside the range clamps
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.f);
        EXPECT_EQ(evaluateEase(e, 1.f, 0.6f, 1.f), 1.f);
    }
}

TEST(Ease, KnownPoints) {
    // The circular curves at 0.5 need sqrt(1 - 0.5 * 0.5), about 0.866.
    const float circ = std::sqrt(0.75f);
    // The in-out curves are two half-size copies joined at 0.5. InOutQuad at 0.25 is half of
    // InQuad at 0.5, so 0.25 / 2 = 0.125; InOutQuint at 0.25 is 1/32 / 2 = 1/64.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InQuint, 0.5f, 1.f / 32},
        {Ease::OutQuint, 0.5f, 31.f / 32},
        {Ease::InOutQuint, 0.25f, 1.f / 64},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.f - circ},
        {Ease::OutCirc, 0.5f, circ},
        {Ease::InOutCirc, 0.25f, 0.5f * (1.f - circ)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.75f, 0.5f * (1.f + circ)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-6f);
    }
}

// Samples 999 points strictly between 0 and 1 and returns the highest or lowest value. The start
// of 1e9 or -1e9 lies far outside the curves, so the first sample replaces it.
float extreme(Ease e, float amplitude, float period, bool highest) {
    float best = highest ? -1e9f : 1e9f;
    for (int i = 1; i < 1000; ++i) {
        const float v = evaluateEase(e, i / 1000.f, amplitude, period);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Ease, ElasticCurvesOvershootAndHonourAmplitudeAndPeriod) {
    EXPECT_GT(extreme(Ease::OutElastic, 0, 0, true), 1.1f);
    EXPECT_LT(extreme(Ease::InElastic, 0, 0, false), -0.1f);
    EXPECT_GT(extreme(Ease::InOutElastic, 0, 0, true), 1.05f);
    EXPECT_LT(extreme(Ease::InOutElastic, 0, 0, false), -0.05f);
    // Amplitude below 1 counts as 1; period 1 gives one slow swing: 1 + 2^-5 half way.
    EXPECT_NEAR(evaluateEase(Ease::OutElastic, 0.5f, 0.6f, 1.f), 1.f + 1.f / 32, 1e-5f);
    EXPECT_GT(extreme(Ease::OutElastic, 2.f, 0.3f, true),
              extreme(Ease::OutElastic, 1.f, 0.3f, true));
    // A shorter period swings more often: more crossings of the end value.
    auto crossings = [](float period) {
        // The product of two neighbouring distances from 1 is negative when the curve changed
        // sides between them, and the comparison then adds 1.
        int n = 0;
        for (int i = 1; i < 1000; ++i)
            n += (evaluateEase(Ease::OutElastic, (i - 1) / 1000.f, 1, period) - 1.f) *
                     (evaluateEase(Ease::OutElastic, i / 1000.f, 1, period) - 1.f) <
                 0;
        return n;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.5f));
}

TEST(Ease, DefaultIsOutQuadAndNamesRoundTrip) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    for (Ease e : kAll) EXPECT_EQ(easeFromName(toString(e)), e);
    // Lookup ignores case, and an unknown name gives an empty optional instead of some fallback
    // curve.
    EXPECT_EQ(easeFromName("inoutquint"), Ease::InOutQuint);
    EXPECT_EQ(easeFromName("Bouncy"), std::nullopt);
}

}  // namespace
}  // namespace engine
