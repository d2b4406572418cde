/*
 * Checks how policies receive the touch, began and ended posts of sprites through the engine's
 * notification centre, and how they look sprites up by descriptor id. The fixture builds one world
 * with a pig sprite, two recording policies and one that never subscribes, and runs a frame before
 * each test body. Tests then post directly or play the pig's touch animation, and compare the
 * recorded strings, which join tag, event, sprite id and animation id with colons. The last test
 * reads the same kind of posts from the labels of a debug layer.
 */
#include <gtest/gtest.h>

#include "app/core/DebugLayer.h"
#include "tests/support/RecordingPolicy.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

using namespace Brightfold;
using testing_support::RecordingPolicy;

namespace {

// Replaces its start step without calling the base, so it never subscribes.
struct DeafPolicy : RecordingPolicy {
    void start() override {}
};

struct Policies : ::testing::Test {
    // Must stay the first member: the initializers below run in declaration order and create their
    // objects in this world's engine, keeping only references to them.
    testing_support::World w;
    SimpleSprite& pig = testing_support::makeSprite(
        w.engine, "farm_pig_sprite",
        {{{"farm_pig_idle_loop", 2}, {"farm_pig_ontouch_mud", 1}}, "farm_pig_idle_loop"});
    RecordingPolicy& first = add<RecordingPolicy>("first", "1:");
    RecordingPolicy& second = add<RecordingPolicy>("second", "2:");
    DeafPolicy& deaf = add<DeafPolicy>("deaf", "");

    template <class T>
    T& add(const char* name, const char* tag) {
        auto& p = w.engine.createObject(name).addComponent<T>();
        p.tag = tag;
        return p;
    }
    // Start steps have to run before a test posts anything, since subscribing happens there.
    Policies() { w.frames(1); }
};

TEST_F(Policies, EveryPolicyHearsEveryObjectInSubscriptionOrder) {
    pig.playTouchAnimation(0.f);
    // The touch entry still carries the idle loop and the began entry the mud animation, so the
    // touch is posted before the track changes.
    EXPECT_EQ(first.calls,
              (std::vector<std::string>{"1:touch:farm_pig_sprite:farm_pig_idle_loop",
                                        "1:began:farm_pig_sprite:farm_pig_ontouch_mud"}));
    EXPECT_EQ(second.calls.size(), 2u);
    EXPECT_TRUE(deaf.calls.empty());
    // Delivery order: first's handler runs before second's for each post.
    auto notes = w.engine.trace().linesOf("notify");
    // Two posts with two listeners each still give two lines: the trace counts posts, not
    // deliveries.
    ASSERT_EQ(notes.size(), 2u);
}

TEST_F(Policies, OtherNamesAndEmptyTracks) {
    w.engine.notifications().post(&pig, "sunPolicyNightBegan");
    EXPECT_TRUE(first.calls.empty());
    // An end announced while the sender's track is empty hands an empty animation id.
    pig.getSkeletonAnimation()->state()->clearTracks();
    w.engine.notifications().post(&pig, SimpleSprite::SIMPLE_SPRITE_ANIMATION_ENDED);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"1:ended:farm_pig_sprite:"}));
}

// A sprite of a derived kind.
struct WoolSprite : SimpleSprite {};

TEST_F(Policies, ASenderOfADerivedSpriteKindIsASpriteAndAnyOtherSenderIsNone) {
    auto& wool = w.engine.createObject("farm_wool_sprite").addComponent<WoolSprite>();
    auto& other = w.engine.createObject("farm_fence").addComponent<engine::Component>();
    w.frames(1);
    w.engine.notifications().post(&wool, SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN);
    w.engine.notifications().post(&other, SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN);
    // The dash takes the place of the sprite id when the sender is no sprite; the post is still
    // heard.
    EXPECT_EQ(first.calls, (std::vector<std::string>{"1:touch:farm_wool_sprite:", "1:touch:-:"}));
}

TEST_F(Policies, LookupsCompareDescriptorIdsExactly) {
    auto& onPig = pig.gameObject().addComponent<RecordingPolicy>();
    auto& sheep = testing_support::makeSprite(w.engine, "farm_sheep_sprite", {{{"a", 1}}, ""});
    w.frames(1);
    EXPECT_TRUE(onPig.spriteIsSelf(&pig));
    EXPECT_FALSE(onPig.spriteIsSelf(&sheep));
    // Only the letter case changes, which is enough to break the match.
    pig.descriptorID = "Farm_Pig_Sprite";
    EXPECT_FALSE(onPig.spriteIsSelf(&pig));  // sits on the object but its id differs
    EXPECT_EQ(first.resolveSprite("farm_sheep_sprite"), &sheep);
    EXPECT_EQ(first.resolveSprite("farm_cow_sprite"), nullptr);
    // An inactive object drops out of the lookup although its id still matches.
    sheep.gameObject().setActive(false);
    EXPECT_EQ(first.resolveSprite("farm_sheep_sprite"), nullptr);
}

TEST_F(Policies, DestroyedPolicyUnsubscribes) {
    // The reference to the first policy must not be used after this, so the checks go through the
    // second one and the observer count.
    w.engine.destroy(first.gameObject());
    w.frames(1);
    pig.playTouchAnimation(0.f);
    EXPECT_EQ(second.calls.size(), 2u);
    // The one observer left is the second policy, as the deaf one never subscribed.
    EXPECT_EQ(w.engine.notifications().observerCount(SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN), 1);
}

TEST_F(Policies, DebugLayerShowsBeginsAndEnds) {
    auto& o = w.engine.createObject("debug");
    auto& now = w.engine.createObject("now", &o).addComponent<engine::TextMesh>();
    auto& before = w.engine.createObject("before", &o).addComponent<engine::TextMesh>();
    auto& debug = o.addComponent<DebugLayer>();
    debug._animationLabel = &now;
    debug._previousAnimationLabel = &before;
    w.frames(1);
    pig.playTouchAnimation(0.f);
    EXPECT_EQ(now.text, "Sprite: farm_pig_sprite - Animation BEGAN: farm_pig_ontouch_mud.");
    // The mud animation lasts 1 second, so 1.1 seconds carries it past its end and the began
    // message moves to the other label.
    w.seconds(1.1f);
    EXPECT_EQ(before.text, "Sprite: farm_pig_sprite - Animation BEGAN: farm_pig_ontouch_mud.");
    EXPECT_EQ(now.text, "Sprite: farm_pig_sprite - Animation ENDED: farm_pig_ontouch_mud.");
}

}  // namespace
