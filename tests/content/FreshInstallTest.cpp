/*
 * Loads the farm scene from the real content folder into a fresh world, taps the sheep and checks
 * that the first sound traced has volume 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "app/core/SimpleSprite.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "tests/support/World.h"

namespace {

// Nothing has been stored yet: the first tap in the farm yard must be heard.
TEST(FreshInstall, TheFirstTapInTheFarmYardIsHeard) {
    testing_support::World w(testing_support::sourcePath("content"));
    Brightfold::registerAppComponents(w.engine.registry());
    ASSERT_TRUE(w.engine.loadSceneNow("FarmScene"));
    w.seconds(2);
    // Whatever played while the scene settled is dropped here, so front() below is the first sound
    // traced from the tap onwards.
    w.engine.trace().clear();

    auto* sheep = w.engine.find("farm_sheep_sprite")->getComponent<Brightfold::SimpleSprite>();
    ASSERT_NE(sheep, nullptr);
    sheep->onMouseDown();
    w.frames(2);

    const auto sounds = w.engine.trace().linesOf("sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_NE(sounds.front().find("\"volume\":1"), std::string::npos) << sounds.front();
}

}  // namespace
