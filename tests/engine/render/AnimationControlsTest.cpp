/*
 * Drives animators, clips and particle emitters through their public controls and compares their
 * state with the trace lines they write. Time is advanced through the world, so clips and emitters
 * end by themselves. The last test loads a scene and checks that its fields reach the same three
 * kinds of component.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/AnimationComponent.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/support/World.h"

namespace {

using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/render/fixtures");

TEST(AnimatorTest, ParametersChangeVisiblyAndTriggersStayUntilReset) {
    World w(kFixtures);
    auto& a = w.engine.createObject("ScreenDesign").addComponent<engine::Animator>();
    a.setBool("moveOut", true);
    a.setBool("moveOut", true);  // no change, no line
    a.setTrigger("moveButtonIn");
    a.setSpeed(0);
    a.setEnabled(false);
    EXPECT_TRUE(a.getBool("moveOut"));
    // A parameter that was not set reads as false.
    EXPECT_FALSE(a.getBool("moveIn"));
    EXPECT_TRUE(a.isTriggerSet("moveButtonIn"));
    // Nothing takes the trigger here: the animator was given no transitions and is disabled, so it
    // stays set until the explicit reset.
    w.frames(2);
    EXPECT_TRUE(a.isTriggerSet("moveButtonIn"));
    a.resetTrigger("moveButtonIn");
    EXPECT_FALSE(a.isTriggerSet("moveButtonIn"));

    const auto lines = w.engine.trace().linesOf("animator");
    // Adding the component writes the first line, and the repeated setBool() and the reset write
    // none. The indices below depend on this order.
    ASSERT_EQ(lines.size(), 5u);  // enabled, bool, trigger, speed, disabled
    EXPECT_NE(lines[1].find(R"("bool":"moveOut","value":true)"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("trigger":"moveButtonIn")"), std::string::npos);
    EXPECT_NE(lines[3].find(R"("speed":0)"), std::string::npos);
    EXPECT_NE(lines[4].find(R"("enabled":false)"), std::string::npos);
}

TEST(AnimationComponentTest, AClipPlaysForItsLength) {
    World w(kFixtures);
    auto& o = w.engine.createObject("design");
    auto& fromFile = o.addComponent<engine::AnimationComponent>();
    fromFile.clip = "moveOut";  // 0.5 s in animations/moveOut.json
    // Two clips on one object run independently, one taking its length from a file and the other
    // from its own field.
    auto& fromField = o.addComponent<engine::AnimationComponent>();
    fromField.clip = "bounce";
    fromField.length = 2;
    fromField.loop = true;
    ASSERT_TRUE(fromFile.play());
    ASSERT_TRUE(fromField.play());
    w.seconds(0.4f);
    EXPECT_TRUE(fromFile.isPlaying());
    // 0.4 + 0.2 = 0.6 s, past the 0.5 s length of the first clip.
    w.seconds(0.2f);
    EXPECT_FALSE(fromFile.isPlaying());
    // 2.6 s in total is beyond the looping clip's length of 2, so its time must have wrapped, to
    // about 0.6.
    w.seconds(2);
    EXPECT_TRUE(fromField.isPlaying());
    EXPECT_LT(fromField.time(), 2);
    // The one line belongs to the clip that finished; going round a loop does not count as an end.
    EXPECT_EQ(w.engine.trace().linesOf("clip_end").size(), 1u);

    engine::LogCapture log;
    auto& missing = o.addComponent<engine::AnimationComponent>();
    EXPECT_FALSE(missing.play("nothing"));
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no clip \"nothing\""));
}

TEST(ParticleEmitterTest, EmitsOnlyWhilePlayingWithEmissionOn) {
    World w(kFixtures);
    auto& p = w.engine.createObject("pigShower").addComponent<engine::ParticleEmitter>();
    // Playing and emission are separate switches, and the emitter emits while both are on.
    p.setEmission(false);
    p.loop = false;
    p.duration = 1;
    p.play();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    p.setEmission(true);
    EXPECT_TRUE(p.isEmitting());
    // Just over the duration of 1 s, so with loop off the emitter stops by itself. The test does
    // not call a stop, yet the last trace line must report one.
    w.seconds(1.1f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    const auto lines = w.engine.trace().linesOf("particles");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[3].find(R"("action":"stop")"), std::string::npos);
}

TEST(RenderComponentsTest, SceneFieldsReachTheComponents) {
    World w(kFixtures);
    ASSERT_TRUE(w.engine.loadSceneNow("Ears"));
    engine::GameObject* ear = w.engine.find("ear");
    ASSERT_NE(ear, nullptr);
    EXPECT_EQ(ear->getComponent<engine::Animator>()->controller, "ScreenDesign");
    EXPECT_FALSE(ear->getComponent<engine::ParticleEmitter>()->emission);
    EXPECT_EQ(ear->getComponent<engine::AnimationComponent>()->clipLength(), 0.5f);
}

}  // namespace
