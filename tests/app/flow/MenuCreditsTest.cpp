/*
 * Loads the credits scene at two screen shapes and checks the height of its text block after one
 * frame, ten seconds later and thirty seconds after that.
 */
#include <gtest/gtest.h>

#include "app/AppComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/support/World.h"

namespace {

// The block rises 21.5 units at 4:3 and, starting 0.8 higher, 20.95 at 16:9, at 0.8 a second,
// and stays at its end.
TEST(MenuCredits, TheBlockRollsUpToItsEndAndStays) {
    struct Case {
        int width, height;
        float raise, distance;
    } cases[] = {{1024, 768, 0, 21.5f}, {1920, 1080, 0.8f, 20.95f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        testing_support::World w;
        Brightfold::registerAppComponents(w.engine.registry());
        w.engine.device().setScreen(c.width, c.height);
        ASSERT_TRUE(w.engine.loadSceneNow("CreditsScene"));
        engine::GameObject* block = w.engine.find("CreditsText");
        // Read before any frame runs, because the first frame already includes the raise and one
        // step of 0.8 / 60.
        const float placed = block->transform().position().y;
        w.frames(1);
        const float start = placed + c.raise;
        EXPECT_NEAR(block->transform().position().y, start + 0.8f / 60, 1e-4f);
        w.seconds(10);
        EXPECT_NEAR(block->transform().position().y, start + 0.8f * (10 + 1.f / 60), 0.02f);
        // The roll takes 21.5 / 0.8, about 26.9 seconds, or 26.2 for the wide screen, so 40
        // seconds in all lies well past the end.
        w.seconds(30);
        EXPECT_FLOAT_EQ(block->transform().position().y, start + c.distance);
    }
}

}  // namespace
