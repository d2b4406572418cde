/*
 * Checks how cameras, scene objects and interface elements adapt to screens from 4:3 up to 2.5:1.
 * Each case builds its own world and sets the screen size before it loads a scene or wakes a
 * component, since the adaptation happens at that moment. Camera and object placement tests load
 * scene fixtures, while the pillarbox and adjustment tests build their objects in code. The tests
 * then compare positions, sizes and viewports with worked values, including screens where nothing
 * may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "app/camera/BF_AndroidPillarboxing.h"
#include "app/camera/CameraSettings.h"
#include "app/camera/IPhoneXAdjustment.h"
#include "app/camera/ObjectPositionOnWideScreen.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

namespace {

using Brightfold::CameraSettings;
using engine::Vec2;
using engine::Vec3;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/app/camera/screen_fixtures");

// A world that can load the scene fixtures.
struct SceneWorld : World {
    // The app's components are registered here so that they are known before a test loads its
    // first scene.
    SceneWorld() : World(kFixtures) { Brightfold::registerAppComponents(engine.registry()); }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Both sides are widened in the same way, so the z check adds nothing and x and y decide.
void expectNear(Vec2 a, Vec2 b) { expectNear(Vec3{a}, Vec3{b}); }

// An object whose components wake only when activated, so their fields can be set first.
engine::GameObject& dormant(World& w, const std::string& name,
                            engine::GameObject* parent = nullptr) {
    auto& o = w.engine.createObject(name, parent);
    o.setActive(false);
    return o;
}

struct Screen {
    int width, height;
    const char* shape;
};

TEST(CameraSettingsTest, SizeAndHeightFollowTheScreenShape) {
    struct Case {
        Screen screen;
        float size, gameSceneHeight;
    };
    // The camera size drops from 3.84 to 3.4 at 16:9 and stays there on wider screens. The height
    // offset of 0.3 belongs to FarmScene alone; the loop expects 0 for StartScene.
    const Case cases[] = {
        {{1024, 768, "4:3"}, 3.84f, 0},
        {{1920, 1080, "16:9"}, 3.4f, 0.3f},
        {{2436, 1125, "2.165:1"}, 3.4f, 0.3f},
        {{2500, 1000, "2.5:1"}, 3.4f, 0.3f},
    };
    for (const Case& c : cases) {
        for (const char* scene : {"FarmScene", "StartScene"}) {
            SCOPED_TRACE(std::string(c.screen.shape) + " " + scene);
            SceneWorld w;
            w.engine.device().setScreen(c.screen.width, c.screen.height);
            // No frame runs between the load and the checks, so the camera and the shared offset
            // must be set during the load itself.
            ASSERT_TRUE(w.engine.loadSceneNow(scene));
            auto* camera = w.engine.find("Main Camera")->getComponent<engine::Camera>();
            const float height = std::string(scene) == "FarmScene" ? c.gameSceneHeight : 0;
            EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
            expectNear(camera->transform().position(), {0, height, -10});
            EXPECT_NEAR(w.engine.room<CameraSettings::Shared>().CameraPositionOffset.y, height,
                        1e-4f);
        }
    }
}

TEST(CameraSettingsTest, SceneEntryIsReportedOutsideTheSplashScreen) {
    std::vector<std::string> entered;
    SceneWorld w;
    // The reporter is installed before the first load, so a report for SplashScene would show up
    // in the list as well.
    CameraSettings::setSceneEnterReporter(w.engine,
                                          [&](const std::string& s) { entered.push_back(s); });
    for (const char* scene : {"SplashScene", "FarmScene", "StartScene"}) {
        ASSERT_TRUE(w.engine.loadSceneNow(scene));
        w.frames(1);
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"FarmScene", "StartScene"}));
}

TEST(ObjectPositionOnWideScreenTest, ObjectsMoveOutwardsOnWiderScreens) {
    struct Case {
        Screen screen;
        Vec3 moved;
    };
    // The fixture's fence stands at (-1, 2) on 4:3. At 16:9 it moves by (-0.86, -0.43), outwards
    // in x but down in y; the tall phone adds another -1.34 in x and nothing in y.
    const Case cases[] = {
        {{1024, 768, "4:3"}, {-1, 2}},
        {{1920, 1080, "16:9"}, {-1.86f, 1.57f}},
        {{2436, 1125, "2.165:1"}, {-3.2f, 1.57f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.shape);
        SceneWorld w;
        w.engine.device().setScreen(c.screen.width, c.screen.height);
        ASSERT_TRUE(w.engine.loadSceneNow("StartScene"));
        expectNear(w.engine.find("fence")->transform().localPosition(), c.moved);
    }
}

TEST(ObjectPositionOnWideScreenTest, SceneOffsetsAndSwitchesShapeTheShift) {
    Brightfold::ObjectPositionOnWideScreen p;
    p.setPosition = true;
    p.positionOffset = {0.1f, 0.2f, 0};
    p.positionOffsetForIPhoneXDisplay = {0.5f, 0, 0};
    // Halfway between 16:9 and the tall phone: the offset grows by half the tall-screen offset.
    expectNear(p.shiftFor({2, -1, 0}, 1, 0.5f), {1.88f, 0.63f, 0});
    // The call also writes the grown offset back into the field, 0.1 + 0.5 * 0.5 = 0.35.
    expectNear(p.positionOffset, {0.35f, 0.2f, 0});

    Brightfold::ObjectPositionOnWideScreen q;
    q.moveHorizontally = false;
    q.forceMultiplyerY = 2;
    // The y multiplier of 2 cancels the half-way factor, -0.43 * 0.5 * 2 = -0.43, and x stays 0
    // because horizontal movement is off.
    expectNear(q.shiftFor({-1, 2, 0}, 0.5f, 0), {0, -0.43f, 0});
}

TEST(BF_AndroidPillarboxingTest, ScreensBeyondTheTallPhoneGetBlackSideBars) {
    World w;
    w.engine.device().setScreen(2500, 1000);
    auto& main = w.engine.createObject("Main Camera").addComponent<engine::Camera>();
    auto& hud = w.engine.createObject("HUD Camera").addComponent<engine::Camera>();
    // A camera below this root is left out of the trimming, so the overlay keeps the full screen
    // while the main and HUD cameras shrink.
    auto& overlayRoot = w.engine.createObject("Brightfold.UIScreenOverlay");
    auto& overlay = w.engine.createObject("cover", &overlayRoot).addComponent<engine::Camera>();
    w.engine.createObject("pillarbox").addComponent<Brightfold::BF_AndroidPillarboxing>();
    w.frames(1);

    for (engine::Camera* c : {&main, &hud}) {
        // At 2.5:1 a width of 0.8657 leaves a picture of about 2.164:1. The rest is split evenly,
        // (1 - 0.8657) / 2 = 0.0671 on each side.
        EXPECT_NEAR(c->viewport.width, 0.8657f, 1e-4f);
        EXPECT_NEAR(c->viewport.x, 0.0671f, 1e-4f);
        EXPECT_EQ(c->viewport.height, 1);
    }
    EXPECT_EQ(overlay.viewport, (engine::Rect{0, 0, 1, 1}));
    engine::GameObject* bars = w.engine.find("PillarboxCamera");
    ASSERT_NE(bars, nullptr);
    auto* barCamera = bars->getComponent<engine::Camera>();
    EXPECT_EQ(barCamera->depth, -10);
    // An empty mask means this camera draws no objects and only fills the full screen with its
    // black background, which shows where the trimmed cameras do not reach.
    EXPECT_EQ(barCamera->cullingMask, 0u);
    EXPECT_EQ(barCamera->backgroundColor, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(barCamera->viewport, (engine::Rect{0, 0, 1, 1}));
    EXPECT_NE(w.engine.find("pillarbox"), nullptr);
}

TEST(BF_AndroidPillarboxingTest, UpToTheTallPhoneThereAreNoBars) {
    // 2.16:1 lies just below the 2.164:1 limit, so it checks the edge where bars must not yet
    // appear.
    for (Screen s : {Screen{2160, 1000, "2.16:1"}, Screen{1920, 1080, "16:9"}}) {
        SCOPED_TRACE(s.shape);
        World w;
        w.engine.device().setScreen(s.width, s.height);
        auto& main = w.engine.createObject("Main Camera").addComponent<engine::Camera>();
        w.engine.createObject("pillarbox").addComponent<Brightfold::BF_AndroidPillarboxing>();
        w.frames(1);
        EXPECT_EQ(main.viewport, (engine::Rect{0, 0, 1, 1}));
        EXPECT_EQ(w.engine.find("PillarboxCamera"), nullptr);
        EXPECT_EQ(w.engine.find("pillarbox"), nullptr);  // removes itself
    }
}

// Handles to the objects built for the adjustment tests. The world owns them, so they are valid
// only while it lives.
struct AdjustedObjects {
    engine::GameObject* plain;
    engine::GameObject* panel;
    Brightfold::IPhoneXAdjustment* follower;
    Brightfold::SimpleSprite* sprite;
};

// Builds one object for each kind of target an adjustment handles: a sliced image on a panel, a
// plain object with a hinge, a follower and a sprite. Everything stays inactive until the loop at
// the end, because the adjustments act on waking and need their fields and targets complete by
// then.
AdjustedObjects buildAdjusted(World& w) {
    auto setUp = [](Brightfold::IPhoneXAdjustment& a) {
        a.positionOffset = {0.5f, -0.2f};
        a.scale = {0.1f, 0.2f};
        a.simpleSpriteMovingDistanceAdjustment = {0.5f, 0.5f};
    };
    AdjustedObjects out{};
    auto& canvas = w.engine.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    out.panel = &dormant(w, "panel", &canvas);
    out.panel->addComponent<engine::RectTransform>();
    auto& image = out.panel->addComponent<engine::UIImage>();
    image.sliced = true;
    image.dimensions = {4, 2};
    setUp(out.panel->addComponent<Brightfold::IPhoneXAdjustment>());

    out.plain = &dormant(w, "plain");
    out.plain->transform().setLocalPosition({1, 1, 0});
    out.plain->addComponent<engine::HingeJoint2D>().connectedAnchor = {1, 1};
    auto& reference = out.plain->addComponent<Brightfold::IPhoneXAdjustment>();
    setUp(reference);

    auto& follower = dormant(w, "follower");
    follower.transform().setLocalPosition({2, 1, 0});
    out.follower = &follower.addComponent<Brightfold::IPhoneXAdjustment>();
    // The follower gets no offset of its own; it is worked out from the scale of this reference.
    out.follower->moveProportionalToReferenceScaleAdjustment = &reference;

    testing_support::SkeletonOutline outline;
    outline.animations = {{"farm_goose_idle_loop", 1}};
    outline.start = "farm_goose_idle_loop";
    out.sprite = &testing_support::makeSprite(w.engine, "goose", outline);
    // The sprite is switched off before the adjustment is added, so that it too wakes in the final
    // loop.
    out.sprite->gameObject().setActive(false);
    out.sprite->movingDistance = {1, 0, 0};
    out.sprite->dragEnabled = true;
    out.sprite->dragAreaEnd = {1, 1};
    setUp(out.sprite->gameObject().addComponent<Brightfold::IPhoneXAdjustment>());

    for (auto* o : {out.panel, out.plain, &follower, &out.sprite->gameObject()}) o->setActive(true);
    return out;
}

TEST(IPhoneXAdjustmentTest, TallPhonesShiftAndStretchWhatTheSceneAsks) {
    World w;
    w.engine.device().setScreen(2436, 1125);
    const AdjustedObjects o = buildAdjusted(w);

    // The offset is added, (1 + 0.5, 1 - 0.2), and so is the scale, 1 + 0.1 and 1 + 0.2. The
    // hinge's anchor takes the same shift, or the joint would pull the object back to its old
    // place.
    expectNear(o.plain->transform().localPosition(), {1.5f, 0.8f, 0});
    expectNear(o.plain->transform().localScale(), {1.1f, 1.2f, 1});
    expectNear(o.plain->getComponent<engine::HingeJoint2D>()->connectedAnchor, Vec2{1.5f, 0.8f});

    auto* rect = o.panel->getComponent<engine::RectTransform>();
    expectNear(rect->anchoredPosition, Vec2{0.5f, -0.2f});
    // A sliced image takes the scale as extra size, 4 + 0.1 by 2 + 0.2.
    expectNear(o.panel->getComponent<engine::UIImage>()->dimensions, Vec2{4.1f, 2.2f});
    expectNear(o.panel->transform().localScale(), {1, 1, 1});  // the slices stretch instead

    // The follower's world position (2, 1) times the reference's scale (0.1, 0.2).
    EXPECT_NEAR(o.follower->positionOffset.x, 0.2f, 1e-5f);
    EXPECT_NEAR(o.follower->positionOffset.y, 0.2f, 1e-5f);

    // The travel distance has its own adjustment, (1 + 0.5, 0 + 0.5), while both corners of the
    // drag area move by the position offset.
    expectNear(o.sprite->movingDistance, {1.5f, 0.5f, 0});
    expectNear(o.sprite->dragAreaStart, Vec2{0.5f, -0.2f});
    expectNear(o.sprite->dragAreaEnd, Vec2{1.5f, 0.8f});
}

TEST(IPhoneXAdjustmentTest, UpTo16By9NothingChanges) {
    World w;
    w.engine.device().setScreen(1920, 1080);
    // The same setup as on the tall phone, so the unchanged values come from the screen shape and
    // not from missing adjustments.
    const AdjustedObjects o = buildAdjusted(w);
    expectNear(o.plain->transform().localPosition(), {1, 1, 0});
    expectNear(o.plain->transform().localScale(), {1, 1, 1});
    expectNear(o.panel->getComponent<engine::UIImage>()->dimensions, Vec2{4, 2});
    expectNear(o.sprite->movingDistance, {1, 0, 0});
}

}  // namespace
