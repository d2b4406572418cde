/*
 * Plays finger taps on a scene where a button covers a collider and records who receives them.
 * Interface elements are asked first, and the press falls through to the collider when none takes
 * it. Each tap lasts two frames, and the journal entries carry frame numbers, so both the receiver
 * and the timing are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

struct PressLog : Component {
    explicit PressLog(Journal* journal) : log(journal) {}
    // Builds entries such as Button:down@1 from the object name, the event and the frame count.
    void note(const char* what) {
        log->push_back(name() + ":" + what + "@" + std::to_string(engine()->frameCount()));
    }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
    // Not owned; it points at the fixture's journal, which has to outlive the component.
    Journal* log;
};

// A collider at the middle of the screen and, over it, a button image with a label on it.
struct UIPresses : ::testing::Test {
    // Declared before the world, so it is destroyed after the components that point to it.
    Journal log;
    testing_support::World w;
    UIImage* button = nullptr;

    UIPresses() {
        w.engine.device().setScreen(800, 600);
        GameObject& cam = w.engine.createObject("Main Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        cam.addComponent<Camera>();
        GameObject& pig = w.engine.createObject("pig");
        pig.addComponent<BoxCollider2D>().size = {4, 4};
        pig.addComponent<PressLog>(&log);

        GameObject& canvas = w.engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        GameObject& b = w.engine.createObject("Button", &canvas);
        // Centred on an 800 x 600 screen, the button covers x 300 to 500 and y 260 to 340.
        b.addComponent<RectTransform>().sizeDelta = {200, 80};
        button = &b.addComponent<UIImage>();
        b.addComponent<PressLog>(&log);
        GameObject& label = w.engine.createObject("Label", &b);
        label.addComponent<RectTransform>().sizeDelta = {100, 20};
        label.addComponent<UIText>().text = "Start";
    }
    // A frame has to run between press and release, or the press would be overwritten before it
    // was seen. The finger stays still, and the journals expect no drag entry.
    void tap(Vec2 at) {
        w.engine.input().setFinger(0, true, at);
        w.frames(1);
        w.engine.input().setFinger(0, false, at);
        w.frames(1);
    }
};

TEST_F(UIPresses, TheInterfaceTakesThePressBeforeTheCollidersBehindIt) {
    tap({400, 300});  // on the label, which takes no press: the button does
    tap({400, 345});  // above the button: the pig
    button->raycastTarget = false;
    tap({400, 300});
    button->raycastTarget = true;
    w.engine.destroy(*w.engine.find("Main Camera"));
    // This is frame 7, which explains the gap between pig:up@6 and Button:down@8.
    w.frames(1);
    tap({400, 300});  // the interface needs no camera
    EXPECT_EQ(log, (Journal{"Button:down@1", "Button:up@2", "pig:down@3", "pig:up@4", "pig:down@5",
                            "pig:up@6", "Button:down@8", "Button:up@9"}));
}

TEST_F(UIPresses, HiddenOrDisabledElementsTakeNoPress) {
    button->setEnabled(false);
    tap({400, 300});
    button->setEnabled(true);
    // Disabling the canvas blocks its elements too, although the button itself is enabled again.
    w.engine.find("Canvas")->getComponent<Canvas>()->setEnabled(false);
    tap({400, 300});
    EXPECT_EQ(log, (Journal{"pig:down@1", "pig:up@2", "pig:down@3", "pig:up@4"}));
}

}  // namespace
