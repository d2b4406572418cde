/*
 * Checks how a controller keeps a panel clear of a phone's notch by changing its padding, position
 * or size. The fixture builds an inactive panel under a canvas, each test sets its starting
 * fields, and begin() then wakes the components and runs a frame. Later steps turn the device or
 * call applyChanges() directly and compare with the starting values. Where an inset applies, the
 * expected numbers come from the 88 units across or the 40 units top and bottom.
 */
#include <gtest/gtest.h>

#include "app/camera/BF_IPhoneXController.h"
#include "app/services/BF_EventManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/World.h"

namespace {

using Brightfold::BF_EventManager;
using Brightfold::BF_IPhoneXController;
using engine::RectOffset;
using engine::Vec2;
using testing_support::World;

// A notched phone held sideways: 132 pixels of notch across (88 interface units) and 60 pixels
// top and bottom (40 units).
struct NotchPanel : ::testing::Test {
    World w;
    engine::GameObject* panel = nullptr;
    engine::RectTransform* rect = nullptr;
    BF_IPhoneXController* notch = nullptr;

    void SetUp() override {
        auto& d = w.engine.device();
        d.setScreen(2436, 1125);
        d.safeArea = {66, 30, 2304, 1065};
        d.orientation = "LandscapeLeft";
        auto& canvas = w.engine.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        panel = &w.engine.createObject("NavigationPanel", &canvas);
        // The panel stays inactive until begin(), so a test can still set fields and add a layout
        // group before the components wake.
        panel->setActive(false);
        rect = &panel->addComponent<engine::RectTransform>();
        panel->addComponent<engine::UIImage>();
        notch = &panel->addComponent<BF_IPhoneXController>();
        notch->color = {1, 0, 0, 1};
    }
    engine::LayoutGroup& withLayout(RectOffset padding) {
        auto& layout = panel->addComponent<engine::LayoutGroup>();
        layout.padding = padding;
        return layout;
    }
    void begin() {
        panel->setActive(true);
        w.frames(1);
    }
    void turn(const char* orientation) {
        w.engine.device().orientation = orientation;
        w.seconds(1.5f);  // past the first orientation check
    }
};

TEST_F(NotchPanel, LandscapePaddingGrowsByTheInsetAndNeverAccumulates) {
    auto& layout = withLayout({10, 0, 5, 0});
    begin();
    // Only the first padding value takes the sideways inset, 10 + 88 = 98; the 40 units are not
    // applied in landscape.
    EXPECT_EQ(layout.padding, (RectOffset{98, 0, 5, 0}));
    EXPECT_EQ(panel->getComponent<engine::UIImage>()->color, (engine::Color{1, 0, 0, 1}));

    turn("LandscapeRight");
    EXPECT_EQ(layout.padding, (RectOffset{98, 0, 5, 0}));
    // The event is raised by hand with no new turn. Adding to the current padding would give 186
    // and then 274, so 98 shows that each pass starts from the original 10.
    BF_EventManager::TriggerEvent(w.engine, BF_IPhoneXController::ORIENTATION_CHANGED);
    BF_EventManager::TriggerEvent(w.engine, BF_IPhoneXController::ORIENTATION_CHANGED);
    EXPECT_EQ(layout.padding, (RectOffset{98, 0, 5, 0}));

    // Portrait puts the first value back to 10 and grows the third instead, 5 + 40 = 45.
    turn("Portrait");
    EXPECT_EQ(layout.padding, (RectOffset{10, 0, 45, 0}));
    turn("LandscapeLeft");
    EXPECT_EQ(layout.padding, (RectOffset{98, 0, 5, 0}));
}

TEST_F(NotchPanel, WithoutALayoutGroupThePanelMovesAwayFromTheNotch) {
    rect->anchoredPosition = {20, -7};
    notch->OppositeNotchSide = true;
    begin();
    // With no layout group to pad, the position carries the inset: the expected x is -(20 + 88) =
    // -108, and y keeps its -7.
    EXPECT_EQ(rect->anchoredPosition, (Vec2{-108, -7}));
    turn("LandscapeRight");
    EXPECT_EQ(rect->anchoredPosition, (Vec2{-108, -7}));
}

TEST_F(NotchPanel, PortraitInsetsBySizePaddingOrFullRect) {
    struct Case {
        BF_IPhoneXController::ChangeType type;
        bool opposite;
        Vec2 sizeDelta;
        RectOffset padding;
    };
    using CT = BF_IPhoneXController::ChangeType;
    // Height is what changes in portrait: size gives 200 + 40 = 240, padding gives 3 + 40 and 4 +
    // 40, and fullRect takes the inset off twice, 200 - 2 * 40 = 120.
    const Case cases[] = {
        {CT::size, false, {300, 240}, {1, 2, 3, 4}},
        {CT::padding, true, {300, 200}, {1, 2, 43, 44}},
        {CT::fullRect, true, {300, 120}, {1, 2, 3, 4}},
    };
    w.engine.device().orientation = "Portrait";
    auto& layout = withLayout({1, 2, 3, 4});
    rect->sizeDelta = {300, 200};
    notch->OppositeNotchSide = cases[0].opposite;
    notch->changeType = cases[0].type;
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        notch->changeType = c.type;
        notch->OppositeNotchSide = c.opposite;
        notch->originSize = notch->originRect = {300, 200};
        notch->originPadding = {1, 2, 3, 4};
        notch->applyChanges();
        notch->applyChanges();  // applying again starts from the origin values
        EXPECT_EQ(rect->sizeDelta, c.sizeDelta);
        EXPECT_EQ(layout.padding, c.padding);
        // Put both properties back, because each case changes one and expects the other at its
        // starting value.
        rect->sizeDelta = {300, 200};
        layout.padding = {1, 2, 3, 4};
    }
}

TEST_F(NotchPanel, ScreensWithoutANotchAndRemovedPanelsAreLeftAlone) {
    w.engine.device().setScreen(1920, 1080);
    auto& layout = withLayout({10, 0, 5, 0});
    begin();
    turn("LandscapeRight");
    EXPECT_EQ(layout.padding, (RectOffset{10, 0, 5, 0}));
    // The panel listens for the event even though its padding was left alone, so destroying it has
    // to bring the count down to 0.
    EXPECT_EQ(BF_EventManager::ListenerCount(w.engine, BF_IPhoneXController::ORIENTATION_CHANGED),
              1);
    w.engine.destroy(*panel);
    w.frames(1);
    EXPECT_EQ(BF_EventManager::ListenerCount(w.engine, BF_IPhoneXController::ORIENTATION_CHANGED),
              0);
}

}  // namespace
