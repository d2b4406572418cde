/*
 * Plays finger presses, drags and walks on a sheep sprite in a simulated scene and checks what it
 * posts, plays, sounds and counts. The SpriteTouch fixture builds the world and a recording
 * policy; a test creates a sheep, sets its fields, calls settle() to run the start and clear the
 * records, and then acts. Results are read from the policy's calls, the engine's trace and the
 * sprite's state. Several tests loop over cases and destroy the sheep after each, so that the next
 * one with the same name and place is alone in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/camera/CameraZoom.h"
#include "app/core/SimpleSprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/app/core/TouchTestWorld.h"
#include "tests/support/RecordingPolicy.h"
#include "tests/support/Sprites.h"

using namespace Brightfold;
using engine::Vec2;
using engine::Vec3;
using testing_support::RecordingPolicy;
using testing_support::SkeletonOutline;
using Calls = std::vector<std::string>;

namespace {

constexpr const char* kSheep = "farm_sheep_sprite";
// Scene name and object name make up the folder, so this must agree with the "FarmScene" given to
// the world and with kSheep.
constexpr const char* kFolder = "Sounds/FarmScene/farm_sheep_sprite/";

// Runs hooks inside the touch-began and animation-ended deliveries, as a behaviour script would.
struct ScriptPolicy : RecordingPolicy {
    // Both are empty unless a test sets them, so they are tested before the call. The base class
    // records first, which keeps the message ahead of whatever the hook sets off.
    std::function<void(SimpleSprite*)> onTouch, onEnded;
    void handleTrigger_TouchBegan(const Notification& n, SimpleSprite* s,
                                  const std::string& id) override {
        RecordingPolicy::handleTrigger_TouchBegan(n, s, id);
        if (onTouch) onTouch(s);
    }
    void handleTrigger_AnimationEnded(const Notification& n, SimpleSprite* s,
                                      const std::string& id) override {
        RecordingPolicy::handleTrigger_AnimationEnded(n, s, id);
        if (onEnded) onEnded(s);
    }
};

struct SpriteTouch : ::testing::Test {
    // The scene name is part of every sound path.
    testing_support::TouchTestWorld t{testing_support::sourcePath("tests/app/core/fixtures/touch"),
                                      "FarmScene"};
    // A shorthand into t, which therefore has to be declared before it.
    testing_support::World& w = t.w;
    ScriptPolicy* policy = nullptr;

    SpriteTouch() {
        // Sounds are not played while this setting is off, so the fixture turns it on for the
        // tests that expect them.
        w.engine.settings().setString("isSoundOn", "on");
        policy = &w.engine.createObject("policy").addComponent<ScriptPolicy>();
    }
    // With no override, a press is expected to play the first touch animation, "cold", so the
    // order of the list matters. The touch animations, baa and the move loop last 1 s, the idle
    // loop 2 s.
    static SkeletonOutline sheepSkeleton() {
        return {{{"farm_sheep_idle_loop", 2},
                 {"farm_sheep_ontouch_cold", 1},
                 {"farm_sheep_ontouch_warm", 1},
                 {"farm_sheep_baa", 1},
                 {"farm_sheep_move_loop", 1}},
                "farm_sheep_idle_loop"};
    }
    // A sheep with a 2 x 2 box collider at `at`, not yet started.
    SimpleSprite& sheep(Vec3 at = {}, const SkeletonOutline& outline = sheepSkeleton()) {
        SimpleSprite& s = testing_support::makeSprite(w.engine, kSheep, outline);
        s.transform().setPosition(at);
        t.box(s.gameObject());
        return s;
    }
    // Must follow the setup of fields that the start reads, and come before the actions under
    // test, because it drops the calls and trace lines recorded so far.
    void settle() {
        w.frames(1);
        policy->calls.clear();
        w.engine.trace().clear();
    }
    // Gives one string per sound in playing order: object name, clip path and, for a looping
    // sound, " loop".
    std::vector<std::string> clips() {
        std::vector<std::string> out;
        for (auto& j : t.events("sound"))
            out.push_back(j["obj"].get<std::string>() + " " + j["clip"].get<std::string>() +
                          (j["loop"].get<bool>() ? " loop" : ""));
        return out;
    }
};

TEST_F(SpriteTouch, APressPostsThenPlaysTheTouchAnimationAndSoundThenCounts) {
    SimpleSprite& s = sheep();
    s.soundOnTouch = "farm_sheep_ontouch_cold";
    settle();
    t.down({0.5f, 0.25f});
    // The touch is posted before the animation is chosen, so its entry still names the idle loop,
    // while the begin names the touch animation.
    EXPECT_EQ(policy->calls, (Calls{"touch:farm_sheep_sprite:farm_sheep_idle_loop",
                                    "began:farm_sheep_sprite:farm_sheep_ontouch_cold"}));
    EXPECT_EQ(s.currentAnimationID(), "farm_sheep_ontouch_cold");
    // Presses are given in world units and turned into screen points by the helper; the sprite
    // keeps the screen point and also its world position.
    EXPECT_EQ(s.getTouchPoint(), t.screenAt({0.5f, 0.25f}));
    EXPECT_NEAR(s.touchScreenToWorldPoint.x, 0.5f, 1e-4);
    EXPECT_NEAR(s.touchScreenToWorldPoint.y, 0.25f, 1e-4);
    // The four numbers are the lower and then the upper corner, in world units, around the press
    // at (0.5, 0.25).
    EXPECT_TRUE(s.isTouchOnSpriteInRect(0.4f, 0.2f, 0.6f, 0.3f));
    // Fixes the order across kinds of trace entry: the post, the animation with its own post, the
    // sound and last the analytics event.
    EXPECT_EQ(t.sequence({"notify", "anim_start", "sound", "analytics"}),
              (Calls{"notify:simpleSpriteTouchBegan", "anim_start:farm_sheep_ontouch_cold",
                     "notify:simpleSpriteAnimationBegan",
                     std::string("sound:") + kFolder + "farm_sheep_ontouch_cold",
                     "analytics:BF_ANIMATIONS"}));
    const auto lines = w.engine.trace().linesOf("analytics");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("name":"BF_ANIMATIONS","params":{"Game Object Name":)"
                            R"("farm_sheep_sprite","Scene":"FarmScene"}})"),
              std::string::npos)
        << lines[0];
    t.up();
    // A release names the animation playing at that moment, which by now is the touch animation.
    EXPECT_EQ(policy->calls.back(), "release:farm_sheep_sprite:farm_sheep_ontouch_cold");
}

TEST_F(SpriteTouch, ALockedObjectHearsNoPressOrReleaseButStillDrags) {
    SimpleSprite& s = sheep();
    s.touchDisabled = true;
    s.dragEnabled = true;
    s.dragAreaStart = {-5, -5};
    s.dragAreaEnd = {5, 5};
    settle();
    t.down({0, 0});
    // A second down() without an up() in between is the same finger moving, which makes it a drag.
    t.down({1, 0.5f});
    t.up();
    // The lock suppresses the touch, the release and the count, but the drag is still posted.
    EXPECT_EQ(policy->calls, (Calls{"drag:farm_sheep_sprite:farm_sheep_idle_loop"}));
    EXPECT_TRUE(w.engine.trace().linesOf("analytics").empty());
    EXPECT_TRUE(w.engine.trace().linesOf("anim_start").empty());
    EXPECT_NEAR(s.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(s.transform().position().y, 0.5f, 1e-4);
}

TEST_F(SpriteTouch, APressWhileAnimatingPostsAndCountsButStartsNothing) {
    SimpleSprite& s = sheep();
    settle();
    // Started by script and carried into the next frame, so the press below meets a sprite that is
    // already animating.
    s.startSpecificAnimation("farm_sheep_baa");
    w.frames(1);
    w.engine.trace().clear();
    policy->calls.clear();
    t.down({0, 0});
    EXPECT_EQ(policy->calls, (Calls{"touch:farm_sheep_sprite:farm_sheep_baa"}));
    EXPECT_EQ(s.currentAnimationID(), "farm_sheep_baa");
    EXPECT_TRUE(w.engine.trace().linesOf("anim_start").empty());
    // The count belongs to the press and not to the animation, so it is made although nothing
    // starts.
    EXPECT_EQ(w.engine.trace().linesOf("analytics").size(), 1u);
}

TEST_F(SpriteTouch, TheTouchBeganHandlerDecidesTheAnimationOfThatPress) {
    SimpleSprite& s = sheep();
    settle();
    // The handler runs while the touch is being posted, before the animation is picked, so the
    // field it sets applies to this very press.
    policy->onTouch = [](SimpleSprite* sprite) {
        sprite->specificTouchAnimation = "farm_sheep_ontouch_warm";
    };
    t.tap({0, 0});
    EXPECT_EQ(s.currentAnimationID(), "farm_sheep_ontouch_warm");
    EXPECT_EQ(s.getAnimationID(), "farm_sheep_ontouch_warm");

    // A specific start without delay replaces the touch animation at the end of the frame.
    w.seconds(1.5f);
    policy->onTouch = [](SimpleSprite* sprite) {
        sprite->startSpecificAnimation("farm_sheep_baa");
    };
    // The override from the first half is still set, so this press begins "warm" and the script
    // start then replaces it. down() includes the end of the frame, as the check needs no further
    // wait.
    t.down({0, 0});
    EXPECT_EQ(s.currentAnimationID(), "farm_sheep_baa");
}

TEST_F(SpriteTouch, APressWithoutATouchAnimationPostsAndCountsAndLaterTapsStillAnswer) {
    struct Case {
        const char* override;  // specificTouchAnimation: empty, or misspelled
        const char* fixed;     // the one set before the second tap
    } cases[] = {{"", "farm_sheep_baa"}, {"farm_sheep_ontouch_colt", "farm_sheep_ontouch_cold"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.override);
        // True when the override is not an empty string: the first character of an empty one is
        // the terminating zero.
        const bool misspelled = *c.override;
        SkeletonOutline outline{{{"farm_sheep_idle_loop", 2}, {"farm_sheep_baa", 1}},
                                "farm_sheep_idle_loop"};
        // In the misspelled case the skeleton does have a touch animation, which shows that a
        // wrong override is not replaced by one that exists.
        if (misspelled) outline.animations.push_back({"farm_sheep_ontouch_cold", 1});
        SimpleSprite& s = sheep({}, outline);
        s.specificTouchAnimation = c.override;
        settle();
        engine::LogCapture log;
        t.tap({0, 0});
        EXPECT_EQ(policy->calls, (Calls{"touch:farm_sheep_sprite:farm_sheep_idle_loop",
                                        "release:farm_sheep_sprite:farm_sheep_idle_loop"}));
        EXPECT_EQ(w.engine.trace().linesOf("analytics").size(), 1u);
        // The failed press must not leave the sprite marked as animating, or the second tap would
        // start nothing, just like a press during an animation.
        EXPECT_FALSE(s.isAnimating);
        EXPECT_EQ(s.currentAnimationID(), "farm_sheep_idle_loop");
        // A warning is expected for the misspelled name alone; a sprite that simply has no touch
        // animation stays quiet.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "farm_sheep_ontouch_colt"), misspelled);
        // In the first case this is "farm_sheep_baa", so an override may name an animation without
        // the touch marker.
        s.specificTouchAnimation = c.fixed;
        t.tap({0, 0});
        EXPECT_EQ(s.currentAnimationID(), c.fixed);
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, ADragStaysInItsAreaWhileTheDragPositionFollowsTheFinger) {
    // The drag raises this component's flag so that the camera does not follow the same finger,
    // and the release lowers it again.
    auto& zoom = t.camera->gameObject().addComponent<CameraZoom>();
    SimpleSprite& s = sheep();
    s.dragEnabled = true;
    s.dragAreaStart = {-2, -1};
    s.dragAreaEnd = {2, 1};
    settle();
    // The distance between finger and origin is kept during the drag. With the finger at x = 4 the
    // object is wanted at 4 - 0.5 = 3.5, and the area limits it to 2.
    t.down({0.5f, 0});  // grabbed half a unit right of its origin
    t.down({4, 0.5f});
    EXPECT_TRUE(zoom.disallowFingerDrag);
    EXPECT_NEAR(s.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(s.transform().position().y, 0.5f, 1e-4);
    EXPECT_NEAR(s.transform().position().z, 0, 1e-4);
    // This position is not limited by the area, so it holds 3.5 while the object itself stands at
    // 2.
    EXPECT_NEAR(s.currentDragPosition.x, 3.5f, 1e-4);
    EXPECT_TRUE(s.isCurrentDragPositionInRect(3.4f, 0.4f, 3.6f, 0.6f));
    EXPECT_FALSE(s.isCurrentDragPositionInRect(-2, -1, 2, 1));
    // Wanted is (-6.5, -4), which the area turns into its lower corner (-2, -1).
    t.down({-6, -4});
    EXPECT_NEAR(s.transform().position().x, -2, 1e-4);
    EXPECT_NEAR(s.transform().position().y, -1, 1e-4);
    t.up();
    EXPECT_FALSE(zoom.disallowFingerDrag);
    // The press counts as a touch, and the two moves after it give one drag message each.
    EXPECT_EQ(policy->calls, (Calls{"touch:farm_sheep_sprite:farm_sheep_idle_loop",
                                    "began:farm_sheep_sprite:farm_sheep_ontouch_cold",
                                    "drag:farm_sheep_sprite:farm_sheep_ontouch_cold",
                                    "drag:farm_sheep_sprite:farm_sheep_ontouch_cold",
                                    "release:farm_sheep_sprite:farm_sheep_ontouch_cold"}));
}

TEST_F(SpriteTouch, ASwingPointsTheObjectFromTheFingerToItsHingeWithinTheLimits) {
    SimpleSprite& s = sheep({0, 2, 0});
    s.dragSwingEnabled = true;
    auto& body = s.gameObject().addComponent<engine::Rigidbody2D>();
    body.bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    auto& hinge = s.gameObject().addComponent<engine::HingeJoint2D>();
    // The same point as the sheep's position, so at first the anchor coincides with the object's
    // origin.
    hinge.connectedAnchor = {0, 2};
    hinge.useLimits = true;
    hinge.lowerAngle = -60;
    hinge.upperAngle = 60;
    settle();
    // Brings angles above 180 into the negative range, for example 315 to -45, so that they
    // compare with limits of -60 and 60.
    auto angle = [&] {
        float z = s.transform().eulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // An anchor away from the object's origin only warns.
    hinge.connectedAnchor = {0.5f, 2};
    {
        engine::LogCapture log;
        t.down({0, 1.5f});
        t.down({1, 1});
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                                 "The part with an anchor offset to the transform is broken "
                                 "right now, needs fixing"));
        // The mismatched anchor leaves the rotation as it was.
        EXPECT_NEAR(angle(), 0, 1e-4);
        t.up();
    }
    // The drag steers the object while the body is kinematic, so this must be restored before the
    // next press.
    body.setKinematic(true);  // the release let it swing freely
    hinge.connectedAnchor = {0, 2};
    t.down({0, 1.5f});
    // Angles are measured from straight below the anchor at (0, 2). Finger (1, 1) lies one right
    // and one down: 45 degrees. Finger (3, 1.9) gives about 88, limited to 60. With gravity
    // reversed, 45 turns half round to -135 and is limited to -60.
    struct Case {
        Vec2 finger;
        float gravity;
        float angle;
    } cases[] = {
        {{1, 1}, 1, 45},  // hangs toward the finger
        {{-1, 1}, 1, -45},
        {{3, 1.9f}, 1, 60},  // beyond the upper limit
        {{1, 1}, -1, -60},   // a body that falls upwards points away from the anchor
    };
    for (const Case& c : cases) {
        body.gravityScale = c.gravity;
        // Undoes the previous case's rotation so that the result depends on this finger position
        // alone.
        s.transform().setEulerAngles({});
        t.down(c.finger);
        EXPECT_NEAR(angle(), c.angle, 0.01f) << c.finger.x << "," << c.finger.y;
    }
    EXPECT_EQ(policy->calls.back(), "drag:farm_sheep_sprite:farm_sheep_ontouch_cold");
    t.up();
    EXPECT_FALSE(body.isKinematic());
}

TEST_F(SpriteTouch, SoundsPlayFromTheirFolderOnlyWithTheSoundSettingOn) {
    SimpleSprite& s = sheep();
    settle();
    engine::LogCapture log;
    s.playSound("farm_sheep_baa");
    s.playSound("farm_sheep_baa", true);
    // A string as second argument replaces the scene and object part of the folder, while a bool
    // asks for a loop and a float for a delay.
    s.playSound("honk", "FieldsScene/fields_plow_tractor");
    s.playSound("not_in_the_manifest");
    // The clip exists in the sheep's own folder, but with a folder given no other is searched.
    // Neither this miss nor the one before it logs anything.
    s.playSound("farm_sheep_baa", "FieldsScene/fields_plow_tractor");
    EXPECT_EQ(clips(), (Calls{std::string(kSheep) + " " + kFolder + "farm_sheep_baa",
                              std::string(kSheep) + " " + kFolder + "farm_sheep_baa loop",
                              "farm_sheep_sprite Sounds/FieldsScene/fields_plow_tractor/honk"}));
    EXPECT_TRUE(log.lines().empty());

    w.engine.trace().clear();
    // Delayed by 0.5 s: silent at 0.4 s, heard by 0.6 s.
    s.playSound("farm_sheep_baa", 0.5f);
    w.seconds(0.4f);
    EXPECT_TRUE(clips().empty());
    w.seconds(0.2f);
    EXPECT_EQ(clips().size(), 1u);

    w.engine.settings().setString("isSoundOn", "off");
    w.engine.trace().clear();
    s.playSound("farm_sheep_ontouch_cold");
    // With the setting off this call does nothing either, so switching sounds off does not by
    // itself silence what is playing.
    s.stopSound();
    EXPECT_TRUE(clips().empty());
    EXPECT_TRUE(s.audioSource->isPlaying());  // the sound already playing goes on
    s.playCurrentSound();                     // the setting is not asked
    // The clip is still baa, the last one really played: the start refused above did not replace
    // it.
    EXPECT_EQ(clips(), (Calls{std::string(kSheep) + " " + kFolder + "farm_sheep_baa"}));
}

TEST_F(SpriteTouch, SecondarySoundsPlayOnTheSuffixedObject) {
    SimpleSprite& s = sheep();
    // The name is the sprite's own name plus the suffix passed to playSecondarySound; the object
    // is looked up by that joined name.
    auto& second = w.engine.createObject("farm_sheep_sprite_sound");
    auto& source = second.addComponent<engine::AudioSource>();
    settle();
    // A loop does not run out by itself, so if it falls silent later, something must have stopped
    // it.
    s.playSound("farm_sheep_move_loop", true);
    s.playSecondarySound("farm_sheep_baa", "_sound");
    EXPECT_EQ(clips(),
              (Calls{std::string(kSheep) + " " + kFolder + "farm_sheep_move_loop loop",
                     std::string("farm_sheep_sprite_sound ") + kFolder + "farm_sheep_baa"}));
    // The second argument is a delay in seconds, which has passed when the source is checked at
    // 0.2 s.
    s.stopSecondarySound("_sound", 0.1f);
    w.seconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(s.audioSource->isPlaying());  // the object's own loop is not cut

    engine::LogCapture log;
    // No object bears the joined name, so the call ends in a warning that quotes it.
    s.playSecondarySound("farm_sheep_baa", "_missing");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "farm_sheep_sprite_missing"));
}

TEST_F(SpriteTouch, TheVolumeAtStartFollowsTheSoundAndLimitSettings) {
    // A soundVolume of 0 means not set and becomes 1 when sounds are on. The limit halves what is
    // heard, 0.8 to 0.4, but not the kept value. With sounds off, 0 is both heard and kept.
    struct Case {
        const char* sound;
        const char* limit;
        float soundVolume;
        float heard;
        float kept;  // soundVolume afterwards
    } cases[] = {
        {"on", "off", 0, 1, 1},          {"on", "on", 0, 0.5f, 1}, {"on", "on", 0.8f, 0.4f, 0.8f},
        {"on", "off", 0.8f, 0.8f, 0.8f}, {"off", "off", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + c.limit + std::to_string(c.soundVolume));
        // Both settings are written before the sheep's first frame, because the start is where the
        // volume is worked out.
        w.engine.settings().setString("isSoundOn", c.sound);
        w.engine.settings().setString("isLimitOn", c.limit);
        SimpleSprite& s = sheep();
        s.soundVolume = c.soundVolume;
        w.frames(1);
        EXPECT_FLOAT_EQ(s.audioSource->volume, c.heard);
        EXPECT_FLOAT_EQ(s.soundVolume, c.kept);
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, ASoundTakesTheSwitchesAsTheyAreWhenItPlays) {
    // The switches change between start and play, and the ones at play count. In the last case the
    // sprite starts limited, at 0.4, and is heard at 0.8 once the limit is gone; in the first it
    // starts muted and is heard at 1.
    struct Case {
        const char* soundAtStart;
        const char* limitAtStart;
        float soundVolume;
        const char* limitAtPlay;  // sounds are on by then
        float heard;
    } cases[] = {
        {"off", "off", 0, "off", 1},     {"off", "off", 0, "on", 0.5f},
        {"on", "off", 0, "on", 0.5f},    {"on", "on", 0, "off", 1},
        {"off", "on", 0.8f, "on", 0.4f}, {"on", "on", 0.8f, "off", 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.soundAtStart << c.limitAtStart << c.soundVolume << c.limitAtPlay);
        w.engine.settings().setString("isSoundOn", c.soundAtStart);
        w.engine.settings().setString("isLimitOn", c.limitAtStart);
        SimpleSprite& s = sheep();
        s.soundVolume = c.soundVolume;
        settle();
        w.engine.settings().setString("isSoundOn", "on");
        w.engine.settings().setString("isLimitOn", c.limitAtPlay);
        s.playSound("farm_sheep_baa");
        const auto played = t.events("sound");
        ASSERT_EQ(played.size(), 1u);
        // Taken from the trace entry, so it is the volume at the moment the sound started.
        EXPECT_FLOAT_EQ(played[0]["volume"].get<float>(), c.heard);
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, BoxCollidersAreAddressedByTheirPositionOnTheObject) {
    SimpleSprite& s = sheep();
    // The first box reaches from -1 to 1 and this one from 1.5 to 2.5, so a press at x = 2 hits
    // collider 1 alone.
    t.box(s.gameObject(), {1, 1}, {2, 0});  // collider 1, right of the first
    settle();
    t.down({2, 0});
    EXPECT_TRUE(s.isTouchOnCollider(1));
    EXPECT_FALSE(s.isTouchOnCollider(0));
    // An index beyond the last collider yields false and is allowed.
    EXPECT_FALSE(s.isTouchOnCollider(5));
    t.up();
    EXPECT_EQ(policy->calls.front(), "touch:farm_sheep_sprite:farm_sheep_idle_loop");

    policy->calls.clear();
    // The return value tells whether the collider is enabled afterwards: false once disabled, true
    // once enabled again.
    EXPECT_FALSE(s.disableCollider(1, true));
    t.tap({2, 0});
    EXPECT_TRUE(policy->calls.empty());
    EXPECT_TRUE(s.disableCollider(1, false));
    t.tap({2, 0});
    EXPECT_FALSE(policy->calls.empty());
}

TEST_F(SpriteTouch, AWalkKeepsItsMoveLoopUntilItArrivesAndEndsOnce) {
    const std::string moveEnd = "ended:farm_sheep_sprite:farm_sheep_move_loop";
    // A specific animation on another track during the walk has repeat counters of its own.
    for (bool otherTrack : {false, true}) {
        SCOPED_TRACE(otherTrack);
        SimpleSprite& s = sheep();
        s.movingDistance = {3, 0, 0};  // three seconds: three passes of the move loop
        s.soundMoveLoop = "farm_sheep_move_loop";
        settle();
        s.moveBy();
        w.seconds(0.5f);
        // Lasts 1 s on track 1 and so ends in mid-walk; that end must neither stop the walk nor
        // use up the passes of the move loop on track 0.
        if (otherTrack) s.startSpecificAnimationOnTrack("farm_sheep_baa", 1, 1);
        // 0.5 + 2.4 = 2.9 s, just before the arrival at 3 s; the next wait goes just past it.
        w.seconds(2.4f);
        EXPECT_TRUE(s.isMoving);
        EXPECT_EQ(s.currentAnimationID(), "farm_sheep_move_loop");
        w.seconds(0.2f);
        EXPECT_FALSE(s.isMoving);
        EXPECT_NEAR(s.transform().position().x, 3, 1e-4);
        // The loop ran through several passes, but the walk is announced as ended once, on
        // arrival.
        EXPECT_EQ(std::count(policy->calls.begin(), policy->calls.end(), moveEnd), 1);
        EXPECT_EQ(w.engine.trace().linesOf("sound_stop").size(), 1u);
        w.frames(1);
        EXPECT_EQ(s.currentAnimationID(), "farm_sheep_idle_loop");
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, AMovementStopEndsItsOwnLoopAndSoundAndNothingElse) {
    using Step = std::function<void(SimpleSprite&)>;
    // Distances are covered at 2 units a second, so the longest walk takes 1 s and the midway step
    // comes at 0.5 s. moveLoops and moveSounds are the expected starts of the walk's own animation
    // and sound. The second case shows that the sound begins within moveBy() while the loop waits
    // for the end of the frame. A forced walk uses neither, so its arrival must leave a foreign
    // sound alone.
    struct Case {
        const char* what;
        float distance;
        bool force;
        Step atStart, midway;
        int moveLoops, moveSounds;
        bool soundAfter;  // a sound still plays after the arrival
    } cases[] = {
        {"track 0 replaced midway", 2, false, nullptr,
         [](SimpleSprite& s) { s.startSpecificAnimation("farm_sheep_baa"); }, 1, 1, false},
        {"stopped before its loop began", 2, false, [](SimpleSprite& s) { s.stopMoveAnimation(); },
         nullptr, 0, 1, false},
        {"already at its end point", 0, false, nullptr, nullptr, 0, 0, false},
        {"forced, beside a sound of its own", 1, true,
         [](SimpleSprite& s) { s.playSound("farm_sheep_baa", true); }, nullptr, 0, 0, true},
    };
    // Counts the trace entries of one kind in which the named field equals the value exactly.
    auto count = [&](const char* kind, const char* field, const std::string& value) {
        int n = 0;
        for (auto& j : t.events(kind)) n += j[field] == value;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimpleSprite& s = sheep();
        s.movingDistance = {c.distance, 0, 0};
        s.movingSpeed = 2;
        s.soundMoveLoop = "farm_sheep_move_loop";
        settle();
        s.moveBy(c.force);
        if (c.atStart) c.atStart(s);
        w.seconds(0.5f);
        if (c.midway) c.midway(s);
        // Two seconds in all: the walk is over, and so is the 1 s animation that replaced its loop
        // midway.
        w.seconds(1.5f);
        EXPECT_FALSE(s.isMoving);
        EXPECT_EQ(count("anim_start", "anim", "farm_sheep_move_loop"), c.moveLoops);
        EXPECT_EQ(count("sound", "clip", std::string(kFolder) + "farm_sheep_move_loop"),
                  c.moveSounds);
        EXPECT_EQ(s.audioSource->isPlaying(), c.soundAfter);
        if (c.distance == 0) {
            // A walk of no length still announces an end, which names the idle loop because no
            // move loop was started.
            EXPECT_EQ(policy->calls, (Calls{"ended:farm_sheep_sprite:farm_sheep_idle_loop"}));
            EXPECT_EQ(s.currentAnimationID(), "farm_sheep_idle_loop");
        }
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, MovementsHeadForTheAnchorOrTheDistanceAndEndAsAnimations) {
    // The anchor at (-1, 0.5) takes precedence over movingDistance when set. Ignoring Y keeps the
    // starting height, so that walk ends at (-1, 0). The forced one goes the full distance under
    // its idle loop, which is why the end names that loop and no sound is stopped.
    struct Case {
        bool anchor, ignoreY, force;
        Vec3 end;
        Calls tail;  // the last policy calls
        bool soundStopped;
    } cases[] = {
        {false, false, false, {1, 1, 0}, {"ended:farm_sheep_sprite:farm_sheep_move_loop"}, true},
        {true, false, false, {-1, 0.5f, 0}, {"ended:farm_sheep_sprite:farm_sheep_move_loop"}, true},
        {true, true, false, {-1, 0, 0}, {"ended:farm_sheep_sprite:farm_sheep_move_loop"}, true},
        {false, false, true, {1, 1, 0}, {"ended:farm_sheep_sprite:farm_sheep_idle_loop"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor) + std::to_string(c.ignoreY) +
                     std::to_string(c.force));
        auto& anchor = w.engine.createObject("anchor");
        anchor.transform().setPosition({-1, 0.5f, 0});
        SimpleSprite& s = sheep();
        s.movingDistance = {1, 1, 0};
        s.movingSpeed = 0.5f;  // every walk lasts longer than one pass of the loop
        s.ignoreYAxis = c.ignoreY;
        s.soundMoveLoop = "farm_sheep_move_loop";
        if (c.anchor) s.moveAnchor = &anchor;
        settle();
        s.moveBy(c.force);
        w.frames(2);
        EXPECT_TRUE(s.isMoving);
        EXPECT_EQ(s.currentAnimationID(),
                  c.force ? "farm_sheep_idle_loop" : "farm_sheep_move_loop");
        // The shortest walk, 1 unit at 0.5 units a second, lasts 2 s. It is still going after
        // about 1.5 s, and the second wait outlasts the longer ones too.
        w.seconds(1.5f);
        EXPECT_TRUE(s.isMoving);
        w.seconds(1.5f);
        EXPECT_FALSE(s.isMoving);
        const Vec3 p = s.transform().position();
        EXPECT_NEAR(p.x, c.end.x, 1e-4);
        EXPECT_NEAR(p.y, c.end.y, 1e-4);
        ASSERT_FALSE(policy->calls.empty());
        EXPECT_EQ(policy->calls.back(), c.tail.back());
        EXPECT_EQ(w.engine.trace().linesOf("sound_stop").size(), c.soundStopped ? 1u : 0u);
        w.engine.destroy(s.gameObject());
        w.engine.destroy(anchor);
        w.frames(1);
    }
}

TEST_F(SpriteTouch, StopAnimationEndsEveryTrackAndStopsTheSoundUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        SimpleSprite& s = sheep();
        s.doNotStopSound = keep;
        settle();
        s.startSpecificAnimation("farm_sheep_baa");
        // Track 2 is busy as well, so the stop below has more than the main track to clear.
        s.startSpecificAnimationOnTrack("farm_sheep_ontouch_warm", 1, 2);
        s.playSound("farm_sheep_ontouch_cold");
        w.frames(1);
        // Drops the begins, so that what follows holds the messages of stopAnimation() alone.
        policy->calls.clear();
        s.stopAnimation();
        EXPECT_FALSE(s.isAnimating);
        EXPECT_EQ(s.currentAnimationID(0), "");
        EXPECT_EQ(s.currentAnimationID(2), "");
        // The ends come in track order, 0 before 2, and are posted within the call.
        EXPECT_EQ(policy->calls, (Calls{"ended:farm_sheep_sprite:farm_sheep_baa",
                                        "ended:farm_sheep_sprite:farm_sheep_ontouch_warm"}));
        EXPECT_EQ(s.audioSource->isPlaying(), keep);
        w.frames(1);
        // The tracks are empty right after the stop; the idle loop returns with the next frame.
        EXPECT_EQ(s.currentAnimationID(), "farm_sheep_idle_loop");
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, AfterARepeatIsStoppedTheNextTouchEndsAndIdlesAsUsual) {
    SimpleSprite& s = sheep();
    settle();
    s.startSpecificAnimation("farm_sheep_baa", 3);
    // Halfway through the second of three passes.
    w.seconds(1.5f);
    s.stopAnimation();  // passes were still pending: no end to announce
    EXPECT_EQ(std::count(policy->calls.begin(), policy->calls.end(),
                         "ended:farm_sheep_sprite:farm_sheep_baa"),
              0);
    policy->calls.clear();
    // The stop has to clear the repeat counters. Passes left over from baa would otherwise be
    // charged to this touch, whose end and return to the idle loop would then be missing.
    t.tap({0, 0});
    w.seconds(1.1f);
    EXPECT_EQ(policy->calls.back(), "ended:farm_sheep_sprite:farm_sheep_ontouch_cold");
    EXPECT_EQ(s.currentAnimationID(), "farm_sheep_idle_loop");
}

TEST_F(SpriteTouch, AThumbnailStartIsAFullPressAtOnce) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        SimpleSprite& s = sheep();
        s.touchDisabled = locked;
        settle();
        // No finger and no frame are involved: the post, the animation and the count happen inside
        // the call. The lock holds it back just as it does a real press.
        s.thumbStartAnimation();
        const Calls pressed{"touch:farm_sheep_sprite:farm_sheep_idle_loop",
                            "began:farm_sheep_sprite:farm_sheep_ontouch_cold"};
        EXPECT_EQ(policy->calls, locked ? Calls{} : pressed);
        EXPECT_EQ(w.engine.trace().linesOf("analytics").size(), locked ? 0u : 1u);
        w.engine.destroy(s.gameObject());
        w.frames(1);
    }
}

TEST_F(SpriteTouch, MoveOnTouchWalksToTheNamedAnchorAndTapsOnTheWayDoNotRestartIt) {
    auto& hidden = w.engine.createObject("hidden_anchor");
    hidden.setActive(false);
    auto& anchor = w.engine.createObject("sheep_anchor");
    anchor.transform().setPosition({-3, 0, 0});
    SimpleSprite& s = sheep();
    s.soundMoveLoop = "farm_sheep_move_loop";
    settle();
    // An inactive object is not found by name, so it is treated like one that does not exist and
    // moveAnchor stays empty.
    for (const char* missing : {"hidden_anchor", "no_such_anchor"}) {
        s.setNewMoveAnchor(missing);
        EXPECT_FALSE(s.moveAnchor) << missing;
    }
    s.setNewMoveAnchor("sheep_anchor");
    EXPECT_EQ(s.moveAnchor.get(), &anchor);

    // The flag is set at once, while the press itself, with its touch message and the walk,
    // follows after 0.5 s.
    s.playMoveAnimationOnTouch(0.5f);
    EXPECT_TRUE(s.moveOnTouch);
    w.seconds(0.4f);
    EXPECT_TRUE(policy->calls.empty());
    w.seconds(0.2f);
    EXPECT_EQ(policy->calls.front(), "touch:farm_sheep_sprite:farm_sheep_idle_loop");
    EXPECT_TRUE(s.isMoving);
    // At 1 unit a second the sheep is near x = -1.1 and then -2.1 when the taps land, so its 2 x 2
    // box is under the finger both times.
    for (float x : {-1.f, -2.f}) {  // the finger catches up with the sheep on its way
        w.seconds(1.f);
        t.tap({x, 0});
    }
    w.seconds(1.f);
    EXPECT_FALSE(s.isMoving);
    EXPECT_NEAR(s.transform().position().x, -3, 1e-4);
    // The move loop starts once and the idle loop follows. A tap that restarted the walk or played
    // a touch animation would add entries here.
    EXPECT_EQ(t.sequence({"anim_start"}),
              (Calls{"anim_start:farm_sheep_move_loop", "anim_start:farm_sheep_idle_loop"}));
    EXPECT_EQ(std::count(policy->calls.begin(), policy->calls.end(),
                         "ended:farm_sheep_sprite:farm_sheep_move_loop"),
              1);
    EXPECT_EQ(t.events("sound").size(), 1u);
    // The delayed start and the two taps are counted as presses, although the taps change nothing
    // else.
    EXPECT_EQ(w.engine.trace().linesOf("analytics").size(), 3u);
}

TEST_F(SpriteTouch, AWalkStartedWhereTheLastOneArrivesKeepsItsSound) {
    SimpleSprite& s = sheep();
    s.movingDistance = {1, 0, 0};
    s.movingSpeed = 0.5f;
    s.soundMoveLoop = "farm_sheep_move_loop";
    bool back = false;
    // Called while the end of the first walk is being posted, so the second walk starts inside the
    // arrival of the first. The flag back limits this to one time, and the name check skips ends
    // of other animations.
    policy->onEnded = [&](SimpleSprite* sprite) {
        if (back || sprite->currentAnimationID() != "farm_sheep_move_loop") return;
        back = true;
        // Distances are measured from the place where the sheep started out, not from where it
        // stands, so a distance of zero sends it from x = 1 back to 0.
        sprite->movingDistance = {};
        sprite->moveBy();
    };
    settle();
    s.moveBy();
    w.seconds(2.5f);
    EXPECT_TRUE(back);
    EXPECT_TRUE(s.isMoving);
    // The sound stop of the first arrival must not reach the sound that the second walk has just
    // begun.
    EXPECT_TRUE(s.audioSource->isPlaying());
    // A walk takes 1 / 0.5 = 2 s, so the way back ends at about 4 s, well within the 5 s.
    w.seconds(2.5f);
    EXPECT_NEAR(s.transform().position().x, 0, 1e-4);
    EXPECT_FALSE(s.audioSource->isPlaying());
}

TEST_F(SpriteTouch, FlipMirrorsTheObjectAndFlipsBack) {
    SimpleSprite& s = sheep();
    s.transform().setLocalScale({2, 3, 1});
    settle();
    s.flip();
    // The sign of x alone changes, so the size and the other axes survive, and a second flip
    // restores the original scale.
    EXPECT_EQ(s.transform().localScale(), Vec3(-2, 3, 1));
    s.flip();
    EXPECT_EQ(s.transform().localScale(), Vec3(2, 3, 1));
}

}  // namespace
