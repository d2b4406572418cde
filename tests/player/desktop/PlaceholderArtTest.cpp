// The stand-in motions of skeletons: chosen by the animation's kind, driven by the entry's time.
#include <gtest/gtest.h>

#include <cmath>

#include "player/desktop/PlaceholderArt.h"

namespace {

using player::PlaceholderArt;
using Kind = PlaceholderArt::Kind;

TEST(PlaceholderArtTest, TheKindComesFromTheAnimationsName) {
    struct Case {
        const char* name;
        bool loop;
        Kind kind;
    } cases[] = {
        {"farm_pig_idle_loop", true, Kind::Idle},
        {"farm_pig_idle_special_1", false, Kind::IdleSpecial},
        {"farm_pig_ontouch_warm", false, Kind::Touch},
        {"farm_tractor_move_loop", true, Kind::Move},
        {"farm_cat_sleep_loop", true, Kind::Sleep},
        {"farm_pig_oink", false, Kind::Touch},
        {"farm_windmill_turning", true, Kind::Idle},
        {"", true, Kind::Still},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceholderArt::kindOf(c.name, c.loop), c.kind) << c.name;
}

TEST(PlaceholderArtTest, EachKindMovesInItsOwnWayWithTheEntrysTime) {
    using Pose = PlaceholderArt::Pose;
    // Idle breathes: taller a quarter into its loop, the same one loop later.
    const Pose breathIn = PlaceholderArt::pose(Kind::Idle, 0.5f, 2);
    EXPECT_GT(breathIn.scale.y, 1.02f);
    EXPECT_EQ(breathIn.offset, (engine::Vec2{}));
    const Pose aLoopLater = PlaceholderArt::pose(Kind::Idle, 2.5f, 2);
    EXPECT_NEAR(aLoopLater.scale.x, breathIn.scale.x, 1e-5f);
    EXPECT_NEAR(aLoopLater.scale.y, breathIn.scale.y, 1e-5f);
    EXPECT_LT(PlaceholderArt::pose(Kind::Idle, 1.5f, 2).scale.y, 0.98f);
    // A touch crouches, then hops, then is at rest once it is over.
    EXPECT_LT(PlaceholderArt::pose(Kind::Touch, 0.09f, 0.9f).scale.y, 0.9f);
    EXPECT_GT(PlaceholderArt::pose(Kind::Touch, 0.45f, 0.9f).offset.y, 0.25f);
    EXPECT_EQ(PlaceholderArt::pose(Kind::Touch, 0.95f, 0.9f), Pose{});
    // A move loop sways to both sides.
    EXPECT_GT(PlaceholderArt::pose(Kind::Move, 0.25f, 1).degrees, 6);
    EXPECT_LT(PlaceholderArt::pose(Kind::Move, 0.75f, 1).degrees, -6);
    // A special swells and turns, and settles at its end.
    const Pose flourish = PlaceholderArt::pose(Kind::IdleSpecial, 0.15f, 1.2f);
    EXPECT_GT(flourish.scale.x, 1.03f);
    EXPECT_GT(std::abs(flourish.degrees), 5);
    EXPECT_EQ(PlaceholderArt::pose(Kind::IdleSpecial, 1.2f, 1.2f), Pose{});
    // Nothing playing, or a time that is not a number: the rest pose.
    EXPECT_EQ(PlaceholderArt::pose(Kind::Still, 3, 2), Pose{});
    EXPECT_EQ(PlaceholderArt::pose(Kind::Idle, std::nanf(""), 2), Pose{});
}

TEST(PlaceholderArtTest, ColoursComeFromNamesAndNightPicturesAreDark) {
    EXPECT_EQ(PlaceholderArt::colorOf("farm_pig"), PlaceholderArt::colorOf("farm_pig"));
    EXPECT_NE(PlaceholderArt::colorOf("farm_pig"), PlaceholderArt::colorOf("farm_cow"));
    auto light = [](engine::Color c) { return c.r + c.g + c.b; };
    EXPECT_GT(light(PlaceholderArt::cardColorOf("farm_bg_meadow_day")), 1.2f);
    EXPECT_LT(light(PlaceholderArt::cardColorOf("farm_bg_meadow_night")), 0.6f);
    EXPECT_LT(light(PlaceholderArt::cardColorOf("setup_night")), 0.6f);
}

}  // namespace
