#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/audio/GameMusic.h"
#include "app/camera/CameraZoom.h"
#include "app/services/BF_EventManager.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Random.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

using namespace Brightfold;
using testing_support::World;

namespace {

// Two engines alive in one process: each draws its own seeded sequence, holds its own singletons
// and class-wide values, and hears only its own named events.

std::vector<uint32_t> draws(engine::Random& random, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random.next());
    return out;
}

TEST(TwoEngines, EachDrawsItsOwnSeededSequence) {
    engine::Random sevens(7), eights(8);
    const std::vector<uint32_t> first = draws(sevens, 4), next = draws(sevens, 4);
    World a;  // seed 7
    EXPECT_EQ(draws(a.engine.random(), 4), first);
    World b({}, 8);  // made later with its own seed: a's sequence goes on undisturbed
    EXPECT_EQ(draws(b.engine.random(), 4), draws(eights, 4));
    EXPECT_EQ(draws(a.engine.random(), 4), next);
}

TEST(TwoEngines, EachHoldsItsOwnSingletonsAndClassWideValues) {
    World a, b;
    CommonUtils* utilsA = CommonUtils::I(a.engine);
    CommonUtils* utilsB = CommonUtils::I(b.engine);
    ASSERT_TRUE(utilsA && utilsB);
    EXPECT_NE(utilsA, utilsB);
    EXPECT_EQ(utilsB->engine(), &b.engine);
    a.engine.quit();  // only a's instances are quitting
    EXPECT_EQ(CommonUtils::I(a.engine), nullptr);
    EXPECT_EQ(CommonUtils::I(b.engine), utilsB);

    // Each engine's first music object is its instance; neither removes the other.
    GameMusic& musicA = a.engine.createObject("GameMusic").addComponent<GameMusic>();
    GameMusic& musicB = b.engine.createObject("GameMusic").addComponent<GameMusic>();
    a.frames(1);
    b.frames(1);
    EXPECT_EQ(GameMusic::GetInstance(a.engine), &musicA);
    EXPECT_EQ(GameMusic::GetInstance(b.engine), &musicB);

    CameraZoom::setCameraZoomInValue(a.engine, 3);
    EXPECT_EQ(b.engine.room<CameraZoom::Shared>().FINAL_ORTHOGRAPHIC_SIZE, 2);

    auto& pig = testing_support::makeSprite(a.engine, "pig", {{{"a", 1}, {"b", 1}}, "a"});
    a.frames(1);
    CommonUtils::findRandomSpecificAnimation(&pig);
    EXPECT_EQ(a.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.size(), 1u);
    EXPECT_TRUE(b.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.empty());
}

TEST(TwoEngines, EachHearsOnlyItsOwnNamedEvents) {
    World a, b;
    std::vector<std::string> heard;
    BF_EventManager::StartListening(a.engine, "NOTIFY_INFO",
                                    [&](engine::Object*) { heard.push_back("a"); });
    BF_EventManager::StartListening(b.engine, "NOTIFY_INFO",
                                    [&](engine::Object*) { heard.push_back("b"); });
    BF_EventManager::TriggerEvent(b.engine, "NOTIFY_INFO");
    EXPECT_EQ(heard, std::vector<std::string>{"b"});
    BF_EventManager::StopListening(b.engine, "NOTIFY_INFO");
    EXPECT_EQ(BF_EventManager::ListenerCount(a.engine, "NOTIFY_INFO"), 1);
}

}  // namespace
