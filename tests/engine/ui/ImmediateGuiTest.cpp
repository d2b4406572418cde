/*
 * Runs an immediate-mode interface through whole frames. Registered drawers are called in each
 * frame while their object is active, the items they emit can be read afterwards, and an injected
 * click is answered by the button call whose rectangle holds it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/support/World.h"

namespace {

using engine::ImmediateGui;
using testing_support::World;

struct Overlay : engine::Component {
    int presses = 0, draws = 0;
    void awake() override {
        // Registered with the component as owner, which ties drawing to its object: deactivating
        // that object stops the calls and leaves the item list empty.
        engine()->room<ImmediateGui>().addDrawer(*this, [this](ImmediateGui& g) {
            ++draws;
            g.label({10, 5, 40, 20}, "60", {1, 0, 0, 1});
            if (g.button({50, 5, 60, 20}, "30FPS")) ++presses;
        });
    }
};

TEST(ImmediateGuiTest, ActiveDrawersDrawEveryFrameAndTheItemsAreKept) {
    World w;
    auto& overlay = w.engine.createObject("fps").addComponent<Overlay>();
    auto& gui = w.engine.room<ImmediateGui>();
    w.frames(2);
    EXPECT_EQ(overlay.draws, 2);
    ASSERT_EQ(gui.items().size(), 2u);
    EXPECT_EQ(gui.items()[0].text, "60");
    EXPECT_EQ(gui.items()[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(gui.items()[1].kind, ImmediateGui::Item::Kind::Button);
    overlay.gameObject().setActive(false);
    w.frames(1);
    EXPECT_EQ(overlay.draws, 2);
    EXPECT_TRUE(gui.items().empty());
}

TEST(ImmediateGuiTest, AnInjectedClickPressesTheButtonUnderItOnce) {
    World w;
    auto& overlay = w.engine.createObject("fps").addComponent<Overlay>();
    auto& gui = w.engine.room<ImmediateGui>();
    gui.injectClick({20, 10});  // on the label: no button takes it
    w.frames(1);
    gui.injectClick({109, 24});  // the button's far corner is still inside
    // The second frame would count another press if the click were not used up by the first.
    w.frames(2);
    // The button spans 50 to 110, and the right edge itself no longer belongs to it.
    gui.injectClick({110, 10});  // just past its right edge
    w.frames(1);
    EXPECT_EQ(overlay.presses, 1);
    EXPECT_EQ(w.engine.trace().linesOf("gui_press").size(), 1u);
    EXPECT_FALSE(gui.button({0, 0, 100, 100}, "outside a draw"));
}

}  // namespace
