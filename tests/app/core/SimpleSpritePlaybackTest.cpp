/*
 * Drives SimpleSprite through a simulated world and compares the animation on its tracks with the
 * begin and end messages that a recording policy receives. The Playback fixture supplies the
 * world, the policy and a standard cow skeleton, and IdleSpecials adds a count of starts taken
 * from the trace. Script starts take effect at the end of a frame while track and touch starts act
 * at once, so the tests advance time between a call and its check. Animation lengths are short,
 * round numbers, which lets the waits be placed just before or just after an end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/RecordingPolicy.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

using namespace Brightfold;
using testing_support::RecordingPolicy;
using testing_support::SkeletonOutline;
using Calls = std::vector<std::string>;

namespace {

// The policy lives in the world's engine, so w must stay declared before it. Its calls are strings
// of the form kind:object:animation.
struct Playback : ::testing::Test {
    testing_support::World w;
    RecordingPolicy& policy = w.engine.createObject("policy").addComponent<RecordingPolicy>();

    SimpleSprite& sprite(const SkeletonOutline& outline, const char* name = "cow") {
        auto& s = testing_support::makeSprite(w.engine, name, outline);
        // The first frame runs the sprite's start. Clearing the calls afterwards leaves a test
        // with nothing but the messages it caused itself.
        w.frames(1);
        policy.calls.clear();
        return s;
    }
    // Holds names with their length in seconds, the animation to start with, the skins and the
    // crossfade time. Tests depend on these lengths: moo takes 1 s and chew 0.5 s.
    static SkeletonOutline cow(float mix = 0) {
        return {{{"barn_cow_idle_loop", 2},
                 {"barn_cow_moo", 1},
                 {"barn_cow_chew", 0.5f},
                 {"barn_cow_ontouch_1", 1}},
                "barn_cow_idle_loop",
                {"default", "night"},
                mix};
    }
};

TEST_F(Playback, ReturnsToTheDefaultIdleLoopAfterEveryAnnouncedEnd) {
    SimpleSprite& s = sprite(cow());
    EXPECT_EQ(s.getDefaultIdleLoopAnimation(), "barn_cow_idle_loop");
    s.startSpecificAnimation("barn_cow_moo");
    // A script start waits for the end of the frame, so the new animation is not current before
    // this.
    w.frames(1);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_moo");
    EXPECT_TRUE(s.isAnimating);
    w.seconds(1.05f);
    // One script start is announced by two begins but by a single end, a pattern the other tests
    // of script starts rely on too.
    EXPECT_EQ(policy.calls, (Calls{"began:cow:barn_cow_moo", "began:cow:barn_cow_moo",
                                   "ended:cow:barn_cow_moo"}));
    EXPECT_FALSE(s.isAnimating);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
}

TEST_F(Playback, WithoutAStartingIdleLoopTheObjectRestsAfterAnEnd) {
    // The skeleton starts on moo instead of an idle loop. The default therefore stays empty,
    // although the catalogue does contain an idle loop.
    SimpleSprite& s = sprite(
        {{{"barn_cow_idle_loop", 2}, {"barn_cow_moo", 1}}, "barn_cow_moo", {"default"}, 0, false});
    EXPECT_EQ(s.getDefaultIdleLoopAnimation(), "");
    w.seconds(1.5f);
    EXPECT_EQ(s.currentAnimationID(), "");
    // Naming the loop by hand gives the next end something to return to.
    s.setSpecificIdleLoopAnimation("barn_cow_idle_loop");
    s.startSpecificAnimation("barn_cow_moo");
    w.seconds(1.5f);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
}

TEST_F(Playback, AnOverrideMissingFromTheCatalogueLeavesNoIdleLoop) {
    SimpleSprite& s = sprite(cow());
    // The override wins even when it names nothing playable: the sprite does not fall back to the
    // idle loop it started with.
    s.setSpecificIdleLoopAnimation("barn_cow_idle_loop_missing");
    s.startSpecificAnimation("barn_cow_moo");
    w.seconds(1.5f);
    EXPECT_EQ(s.currentAnimationID(), "");
}

TEST_F(Playback, RepeatLoopsAndAnnouncesOneEndAfterTheLastPass) {
    SimpleSprite& s = sprite(cow());
    s.startSpecificAnimation("barn_cow_moo", 3);
    // Three passes of 1 s end at 3 s. At 2.5 s the third is under way, and at 3.1 s it is over.
    w.seconds(2.5f);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_moo");
    EXPECT_EQ(policy.calls.size(), 2u);  // two begins, no end yet
    w.seconds(0.6f);
    EXPECT_EQ(policy.calls, (Calls{"began:cow:barn_cow_moo", "began:cow:barn_cow_moo",
                                   "ended:cow:barn_cow_moo"}));
    w.frames(2);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
}

TEST_F(Playback, ALongFrameThatFinishesTheLastPassesStillEndsTheRepeatOnce) {
    SimpleSprite& s = sprite(cow());
    s.startSpecificAnimation("barn_cow_chew", 3);
    w.seconds(0.6f);     // one pass of 0.5 s
    // Time played becomes 0.6 + 1 = 1.6 s, past the total of 1.5 s, so two pass ends fall into a
    // single update and must still complete the repeat.
    w.engine.tick(1.f);  // passes two and three in one frame
    EXPECT_EQ(policy.calls.back(), "ended:cow:barn_cow_chew");
    EXPECT_FALSE(s.isAnimating);
    w.frames(1);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
}

TEST_F(Playback, ARepeatOfZeroPlaysOnceSilently) {
    SimpleSprite& s = sprite(cow());
    s.startSpecificAnimation("barn_cow_moo", 0);
    w.seconds(1.5f);
    // With a repeat of 0 no end is announced. The return to the idle loop hangs on that end, so
    // track 0 is left empty.
    EXPECT_EQ(policy.calls, (Calls{"began:cow:barn_cow_moo", "began:cow:barn_cow_moo"}));
    EXPECT_EQ(s.currentAnimationID(), "");
}

TEST_F(Playback, TrackFormKeepsTheIdleLoopAndQueuesNoIdleAfter) {
    SimpleSprite& s = sprite(cow());
    // The arguments after the name are the repeat, 1, and the track, 2.
    s.startSpecificAnimationOnTrack("barn_cow_chew", 1, 2);  // at once, no end-of-frame wait
    EXPECT_EQ(s.currentAnimationID(2), "barn_cow_chew");
    EXPECT_EQ(s.currentAnimationID(0), "barn_cow_idle_loop");
    w.seconds(0.6f);
    EXPECT_EQ(policy.calls.back(), "ended:cow:barn_cow_chew");
    EXPECT_FALSE(s.usingTracks);
    EXPECT_EQ(s.currentAnimationID(2), "");
    // The idle loop never left track 0, so the end on track 2 must not queue another one there.
    EXPECT_EQ(s.getSkeletonAnimation()->state()->queuedCount(0), 0);
}

TEST_F(Playback, AndThenPlaysTheSecondOnlyWithACrossfade) {
    struct Case {
        float mix;
        const char* after;
    };
    for (Case c : {Case{0.f, ""}, Case{0.2f, "barn_cow_chew"}}) {
        // A new world for each case keeps the calls and the track state of the first from showing
        // up in the second.
        testing_support::World fresh;
        auto& p = fresh.engine.createObject("policy").addComponent<RecordingPolicy>();
        SimpleSprite& s = testing_support::makeSprite(fresh.engine, "cow", cow(c.mix));
        fresh.frames(1);
        s.startSpecificAnimationAndThen("barn_cow_moo", "barn_cow_chew");
        fresh.frames(2);
        // The second animation is queued in both cases; the crossfade decides whether it is still
        // there to play once moo has ended.
        EXPECT_EQ(s.getSkeletonAnimation()->state()->queuedCount(0), 1) << c.mix;
        fresh.seconds(1.0f);
        EXPECT_EQ(s.currentAnimationID(), c.after) << c.mix;
        // Entries 0 and 1 are the two begins of moo, so its end is the third call.
        EXPECT_EQ(p.calls[2], "ended:cow:barn_cow_moo") << c.mix;
        EXPECT_FALSE(s.preventIdleAnimation);  // consumed by that end: no idle loop after it
    }
}

TEST_F(Playback, AChangedIdleLoopFollowsThePassUnderWayAndStays) {
    SkeletonOutline outline = cow();
    outline.animations.push_back({"barn_cow_idle_loop_night", 2});
    SimpleSprite& s = sprite(outline);
    w.seconds(0.5f);
    s.changeIdleAnimation("barn_cow_idle_loop_night");
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
    // 0.5 + 1.6 = 2.1 s, just past the 2 s pass that was running when the change was asked for.
    w.seconds(1.6f);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop_night");
    s.startSpecificAnimation("barn_cow_moo");
    w.seconds(1.1f);
    // The return after moo goes to the new loop, so the change also replaced the default. The
    // calls below hold no entry for either idle loop, as idle changes are not announced.
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop_night");
    EXPECT_EQ(policy.calls, (Calls{"began:cow:barn_cow_moo", "began:cow:barn_cow_moo",
                                   "ended:cow:barn_cow_moo"}));
}

TEST_F(Playback, TrackFormAndThenQueuesTheSecondOnItsTrackAndLeavesTrackZeroIdling) {
    // The sprite is built by hand because the crossfade needs its own skeleton. The calls are not
    // cleared after the first frame, so the full comparison below also shows that the start
    // announces nothing.
    testing_support::World fresh;
    auto& p = fresh.engine.createObject("policy").addComponent<RecordingPolicy>();
    SimpleSprite& s = testing_support::makeSprite(fresh.engine, "cow", cow(0.2f));
    fresh.frames(1);
    // Repeat 1 on track 1, followed by chew.
    s.startSpecificAnimationOnTrackAndThen("barn_cow_moo", 1, 1, "barn_cow_chew");
    EXPECT_EQ(s.currentAnimationID(1), "barn_cow_moo");  // at once
    EXPECT_EQ(s.getSkeletonAnimation()->state()->queuedCount(1), 1);
    // The follower goes straight into the track's queue and does not pass through nextAnimation,
    // which belongs to later starts.
    EXPECT_EQ(s.nextAnimation, "");
    fresh.seconds(1.5f);
    EXPECT_EQ(p.calls,
              (Calls{"began:cow:barn_cow_moo", "began:cow:barn_cow_moo", "ended:cow:barn_cow_moo",
                     "began:cow:barn_cow_chew", "ended:cow:barn_cow_chew"}));
    EXPECT_EQ(s.currentAnimationID(1), "");
    EXPECT_EQ(s.currentAnimationID(0), "barn_cow_idle_loop");
    EXPECT_FALSE(s.isAnimating);
}

TEST_F(Playback, ScriptStartReplacesTheTouchAnimationAtTheEndOfTheFrame) {
    SimpleSprite& s = sprite(cow());
    s.playTouchAnimation(0.f);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_ontouch_1");
    s.startSpecificAnimation("barn_cow_moo");
    // The touch animation began inside its call, whereas the script start is still waiting, so the
    // touch remains current until the frame ends.
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_ontouch_1");
    w.frames(1);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_moo");
}

TEST_F(Playback, UnknownIdsAndSkinsChangeNothing) {
    SimpleSprite& s = sprite(cow());
    engine::LogCapture capture;
    // Set before the failing starts to show that they do not use it up.
    s.setNextAnimation("barn_cow_chew");
    // The repeats of 3, 4 and 2 differ from 0, so a counter written before the name was checked
    // would show in the assertions below.
    s.startSpecificAnimation("barn_cow_dance", 3);
    s.startSpecificAnimationAndThen("barn_cow_dance", "barn_cow_moo");
    s.startSpecificAnimationOnTrack("barn_cow_dance", 4, 2);
    s.startSpecificAnimationOnTrackAndThen("barn_cow_dance", 2, 1, "barn_cow_moo");
    w.frames(2);
    EXPECT_TRUE(policy.calls.empty());
    EXPECT_FALSE(s.isAnimating);
    EXPECT_EQ(s.currentAnimationID(), "barn_cow_idle_loop");
    EXPECT_TRUE(capture.contains("barn_cow_dance"));
    EXPECT_EQ(s.repeatOfCurrentAnimation, 0);
    EXPECT_EQ(s.currentLoop, 0);
    EXPECT_EQ(s.nextAnimation, "barn_cow_chew");  // still waits for the next start

    s.setSpecificSkin("winter");
    // The skeleton has the skins "default" and "night", so "winter" is refused and the current one
    // kept.
    EXPECT_EQ(s.getSkinID(), "default");
    s.setSpecificSkin("night");
    EXPECT_EQ(s.getSkinID(), "night");
    EXPECT_EQ(s.currentSkinID(), "night");
}

TEST_F(Playback, CatalogueListsFollowTheMarkers) {
    SimpleSprite& s = sprite({{{"x_idle_loop", 1},
                               {"x_jump", 1},
                               {"x_ontouch_a", 1},
                               {"x_idle_special_1", 1},
                               {"x_move_loop", 1},
                               {"x_sleep_loop", 1},
                               {"x_ontouch_b", 1},
                               {"x_wave", 1}},
                              "x_idle_loop"});
    // Just x_jump and x_wave count as specific: loops, touch animations and idle specials are left
    // out by the markers in their names.
    EXPECT_EQ(s.getNumberOfSpecificAnimations(), 2);
    EXPECT_EQ(s.getSpecificAnimationAtIndex(1), "x_wave");
    EXPECT_EQ(s.getNumberOfTouchAnimations(), 2);
    EXPECT_EQ(s.getNumberOfSpecificAndTouchAnimations(), 4);
    // The joint list keeps catalogue order: x_jump, x_ontouch_a, x_ontouch_b, x_wave. Had it
    // listed the specific ones first, index 1 would be x_wave.
    EXPECT_EQ(s.getSpecificAndTouchAnimationAtIndex(1), "x_ontouch_a");
    EXPECT_EQ(s.getNumberOfIdleSpecialAnimations(), 1);
    EXPECT_EQ(s.resolveAnimationThatContains("move"), "x_move_loop");
    EXPECT_EQ(s.getAnimationDuration("x_wave"), 1);
}

struct IdleSpecials : Playback {
    // Reads the trace because two sprites can share the world. The closing quotes in the patterns
    // make names match whole, so a longer name with the same beginning is not counted.
    int playsOf(SimpleSprite& s, const std::string& name) {
        int n = 0;
        for (auto& line : w.engine.trace().linesOf("anim_start"))
            n += line.find("\"anim\":\"" + name + "\"") != std::string::npos &&
                 line.find("\"obj\":\"" + s.gameObject().name() + "\"") != std::string::npos;
        return n;
    }
};

TEST_F(IdleSpecials, TimerTicksAfterOneSecondThenEveryTwiceTheLongest) {
    SimpleSprite& s = sprite({{{"g_idle_loop", 3}, {"g_idle_special_1", 2.5f}}, "g_idle_loop"});
    std::vector<int> playFrames;
    // Single frames are stepped so that a begin can be tied to the exact frame on which it was
    // posted.
    for (int frame = 0; frame < 60 * 301; ++frame) {
        const size_t before = policy.calls.size();
        w.frames(1);
        if (policy.calls.size() > before && policy.calls.back() == "began:cow:g_idle_special_1")
            playFrames.push_back(static_cast<int>(w.engine.frameCount()));
    }
    // Started on frame 1: ticks at 1 s, 6 s, 11 s, ... (61 in 301 s); about one in three plays.
    EXPECT_GT(playFrames.size(), 10u);
    // One third of 61 ticks is about 20. The bounds of 10 and 35 are wide because the choice is
    // random.
    EXPECT_LT(playFrames.size(), 35u);
    // Start on frame 1 plus 60 frames gives 61. The interval is twice the 2.5 s special, not twice
    // the 3 s idle loop: 5 s, or 300 frames, so valid frames are 61, 361, 661 and so on.
    for (int f : playFrames) EXPECT_EQ((f - 61) % 300, 0) << f;
    EXPECT_EQ(s.currentAnimationID(0), "g_idle_loop");
}

TEST_F(IdleSpecials, SuffixMatchingAndRandomChoice) {
    SimpleSprite& grandma = sprite({{{"farm_grandma_idle_loop_3", 1},
                                     {"farm_grandma_idle_special_1", 0.5f},
                                     {"farm_grandma_idle_special_3", 0.5f}},
                                    "farm_grandma_idle_loop_3"},
                                   "grandma");
    // The idle loop ends in "_3", so with matching on the special ending in "_3" may play and the
    // one ending in "_1" may not.
    grandma.matchIdleSpecialSuffix = true;
    SimpleSprite& robot = sprite({{{"r_idle_loop", 1},
                                   {"r_idle_special_1", 0.5f},
                                   {"r_idle_special_2", 0.5f},
                                   {"r_idle_special_3", 0.5f}},
                                  "r_idle_loop"},
                                 "robot");
    // Specials of 0.5 s give a tick each second, about 200 in all. With one in three playing, it
    // is very unlikely that one of the robot's three never comes up.
    w.seconds(200);
    EXPECT_EQ(playsOf(grandma, "farm_grandma_idle_special_1"), 0);
    EXPECT_GT(playsOf(grandma, "farm_grandma_idle_special_3"), 0);
    for (const char* n : {"r_idle_special_1", "r_idle_special_2", "r_idle_special_3"})
        EXPECT_GT(playsOf(robot, n), 0) << n;
}

TEST_F(IdleSpecials, ATouchHoldsSpecialsBackUntilItsEnd) {
    SimpleSprite& s =
        sprite({{{"g_idle_loop", 3}, {"g_idle_special_1", 0.5f}, {"g_ontouch", 1}}, "g_idle_loop"});
    s.playTouchAnimation(0.f);
    EXPECT_TRUE(s.preventIdleSpecialAnimation);
    EXPECT_EQ(s.currentAnimationID(1), "");
    // The touch animation lasts 1 s; its end is what releases the specials again.
    w.seconds(1.1f);
    EXPECT_FALSE(s.preventIdleSpecialAnimation);
    EXPECT_EQ(s.currentAnimationID(0), "g_idle_loop");
}

}  // namespace

namespace {

TEST(SimpleSpriteStart, HiddenOnStartHidesTheSkeletonUntilAutoplayShowsIt) {
    testing_support::World w;
    auto& s = testing_support::makeSprite(w.engine, "eyes",
                                          {{{"e_idle_loop", 1}, {"e_blink", 0.5f}}, "e_idle_loop"});
    // These fields are set before the first frame because the sprite's start reads them there.
    s.hiddenOnStart = true;
    s.autoplay = true;
    s.autoplayDelay = 0.5f;
    s.specificAnimation = "e_blink";
    w.frames(1);
    EXPECT_FALSE(s.getSkeletonAnimation()->rendererEnabled);
    EXPECT_TRUE(s.isHidden());
    // Past the autoplay delay of 0.5 s, so the blink has started and switched the renderer back
    // on.
    w.seconds(0.6f);
    EXPECT_TRUE(s.getSkeletonAnimation()->rendererEnabled);
}

TEST(SimpleSpriteSkeleton, ASpriteOutlivesItsChildSkeleton) {
    testing_support::World w;
    auto& cow = w.engine.createObject("cow");
    auto& body = w.engine.createObject("cow_body", &cow);
    // The skeleton offers an animation for touch, move, idle special and script starts, so none of
    // the calls below is idle merely for want of a name.
    testing_support::addSkeleton(body, {{{"c_idle_loop", 1},
                                         {"c_idle_special", 0.5f},
                                         {"c_ontouch", 1},
                                         {"c_moo", 1},
                                         {"c_move_loop", 1}},
                                        "c_idle_loop"});
    // The sprite's own object has no skeleton; it finds the one on its child.
    auto& s = cow.addComponent<SimpleSprite>();
    s.movingDistance = {1, 0, 0};
    w.frames(1);
    EXPECT_EQ(s.getSkeletonName(), "cow_body");
    // Three passes are requested so that the repeat is still pending when the skeleton disappears.
    s.startSpecificAnimation("c_moo", 3);
    w.frames(2);
    w.engine.destroy(body);
    w.frames(1);
    EXPECT_EQ(s.getSkeletonAnimation(), nullptr);
    // Every operation that reaches for the animation state finds none and plays nothing.
    s.stopAnimation();
    s.stopIdleAnimation();
    s.playTouchAnimation(0.f);
    s.startSpecificAnimationOnTrack("c_moo", 1, 1);
    s.changeIdleAnimation("c_idle_loop");
    s.moveBy();
    s.moveBy(true);
    w.seconds(30);  // idle-special ticks, the move step and its stop
    s.stopMoveAnimation();
    EXPECT_EQ(s.currentAnimationID(), "");
    EXPECT_FALSE(s.isMoving);
    // Null is accepted here, also when there is no skeleton to replace.
    s.setSkeletonAnimation(nullptr);
}

}  // namespace
