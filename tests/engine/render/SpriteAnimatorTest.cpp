/*
 * Advances a scene's sprite animator by whole world frames and checks the frame name it shows, the
 * completion callback and the trace. The fixture loads the scene first, then borrows raw pointers
 * to two components of one object, so these are usable only while the world keeps that scene. A
 * separate test feeds clip lists to readField, which answers with an empty string on success and a
 * non-empty one on refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteAnimator.h"
#include "tests/support/World.h"

namespace {

using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/render/fixtures");

struct EarScene : ::testing::Test {
    World w{kFixtures};
    engine::SpriteAnimator* anim = nullptr;
    engine::Sprite2D* sprite = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.engine.loadSceneNow("Ears"));
        engine::GameObject* ear = w.engine.find("ear");
        anim = ear->getComponent<engine::SpriteAnimator>();
        sprite = ear->getComponent<engine::Sprite2D>();
        ASSERT_TRUE(anim && sprite);
    }
};

TEST_F(EarScene, AClipPlaysItsFramesOnceAndRestsOnTheLast) {
    ASSERT_EQ(anim->clips.size(), 2u);
    EXPECT_EQ(anim->currentFrameName(), "ear_grow_35");  // before any clip: the sprite's own
    int completed = 0;
    anim->onCompleted = [&](engine::SpriteAnimator&, const std::string& clip) {
        EXPECT_EQ(clip, "wind");
        ++completed;
    };
    ASSERT_TRUE(anim->play("wind"));
    w.frames(3);  // 0.05 s at 10 frames a second
    EXPECT_EQ(anim->currentFrameName(), "ear_wind_0");
    // Nine frames make 0.15 s, or 1.5 sprite frames at 10 a second, so index 1 shows.
    w.frames(6);
    EXPECT_EQ(anim->currentFrameName(), "ear_wind_45");
    EXPECT_EQ(sprite->spriteName, "ear_wind_45");
    EXPECT_TRUE(anim->isPlaying("wind"));
    // At 0.25 s the clip is past the 0.2 s its two frames last: it stops, reports completion once
    // and keeps the last frame.
    w.frames(6);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(anim->currentFrameName(), "ear_wind_45");
    EXPECT_EQ(w.engine.trace().linesOf("sprite_clip").size(), 1u);
}

TEST_F(EarScene, ALoopingClipWrapsAndAnUnknownClipChangesNothing) {
    ASSERT_TRUE(anim->play("sway"));
    w.frames(15);  // 0.25 s: frame 2 of a two-frame loop is its first again
    EXPECT_EQ(anim->currentFrameName(), "ear_wind_0");
    EXPECT_TRUE(anim->isPlaying("sway"));
    engine::LogCapture log;
    EXPECT_FALSE(anim->play("grow"));
    // A refused play leaves the running clip alone.
    EXPECT_TRUE(anim->isPlaying("sway"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no clip \"grow\""));
}

TEST(SpriteAnimatorClips, BadClipListsAreRefused) {
    std::vector<engine::SpriteAnimationClip> clips;
    // The refused lists have no name, a zero rate and an unknown key; a name by itself is enough.
    EXPECT_NE(engine::readField(nlohmann::json::parse(R"([{"frames": ["a"]}])"), clips), "");
    EXPECT_NE(engine::readField(nlohmann::json::parse(R"([{"name": "a", "fps": 0}])"), clips), "");
    EXPECT_NE(engine::readField(nlohmann::json::parse(R"([{"name": "a", "speed": 1}])"), clips),
              "");
    EXPECT_EQ(engine::readField(nlohmann::json::parse(R"([{"name": "a"}])"), clips), "");
}

}  // namespace
