/*
 * Checks that scene layers slide sideways against the device's tilt. The manager smooths the
 * sideways gravity into one current value, and each layer moves from its starting x by that value
 * times the strength of its layer kind.
 */
#include <gtest/gtest.h>

#include "app/camera/Parallax.h"
#include "app/camera/ParallaxManager.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

namespace {

using Brightfold::Parallax;
using Brightfold::ParallaxManager;
using engine::Vec3;
using testing_support::World;

// The position is set before the component is added, so it is already in place as the layer's
// resting point.
Parallax& layerAt(World& w, const char* name, Parallax::layers layer, Vec3 at) {
    auto& o = w.engine.createObject(name);
    o.transform().setLocalPosition(at);
    auto& p = o.addComponent<Parallax>();
    p.layer = layer;
    return p;
}

TEST(ParallaxTest, LayersSlideAgainstTheTiltByTheirStrength) {
    World w;
    w.engine.device().gyroscopeGravity = {0.5f, -0.8f, -0.3f};
    auto& m = w.engine.createObject("Parallax").addComponent<ParallaxManager>();
    m.smoothTime = 0.1f;
    m.SkyStrength = 1;
    m.FieldStrength = 2;
    auto& sky = layerAt(w, "sky", Parallax::Sky, {1, 0, 5});
    auto& field = layerAt(w, "field", Parallax::Field, {0, 2, 0});
    // The value 12 stands for no known layer, so this one gets strength 0 and must stay put.
    auto& beyond = layerAt(w, "beyond", static_cast<Parallax::layers>(12), {3, 3, 0});

    w.frames(1);
    EXPECT_GT(m.CurrentValue(), 0);
    EXPECT_LT(m.CurrentValue(), 0.5f);  // smoothed, not jumped
    w.seconds(2);
    EXPECT_NEAR(m.CurrentValue(), 0.5f, 1e-3f);
    // Sky ends at 1 - 0.5 * 1 = 0.5 and field at 0 - 0.5 * 2 = -1; y and z are not touched.
    EXPECT_NEAR(sky.transform().localPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(sky.transform().localPosition().z, 5);
    EXPECT_NEAR(field.transform().localPosition().x, -1, 1e-3f);
    EXPECT_EQ(field.transform().localPosition().y, 2);
    EXPECT_EQ(beyond.parallaxStrenght, 0);
    EXPECT_EQ(beyond.transform().localPosition(), (Vec3{3, 3, 0}));

    w.engine.device().gyroscopeGravity = {-0.5f, -0.8f, -0.3f};
    w.seconds(2);
    // The opposite tilt gives 1 + 0.5 = 1.5, measured from the starting x and not from the last
    // position.
    EXPECT_NEAR(sky.transform().localPosition().x, 1.5f, 1e-3f);
}

TEST(ParallaxTest, WithoutAManagerALayerSwitchesItselfOff) {
    World w;
    engine::LogCapture log;
    auto& sky = layerAt(w, "sky", Parallax::Sky, {1, 0, 0});
    w.frames(2);
    EXPECT_FALSE(sky.enabled());
    EXPECT_EQ(sky.transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(log.contains("no parallax manager"));
}

}  // namespace
