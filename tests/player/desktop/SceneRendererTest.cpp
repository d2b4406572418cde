// Frames of the desktop player drawn offscreen (software renderer on a plain surface, no video
// driver): what they show and where.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/FrameCapture.h"
#include "player/desktop/SceneRenderer.h"
#include "tests/support/World.h"

namespace {

using player::FrameCapture;
using Pixel = std::array<unsigned char, 3>;

Pixel pixel(const FrameCapture::Image& image, int x, int y) {
    const unsigned char* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

Pixel byteColor(engine::Color c) {
    auto b = [](float v) { return static_cast<unsigned char>(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b)};
}

struct FrameWorld : testing_support::World {
    explicit FrameWorld(int width, int height, const std::string& content = {}) : World(content) {
        Brightfold::registerAppComponents(engine.registry());
        engine.device().setScreen(width, height);
    }
    FrameCapture::Image frame() {
        auto image = capture.render(engine);
        EXPECT_TRUE(image);
        return image ? *image : FrameCapture::Image{};
    }
    // The picture's pixel (from the top left) at the centre of an object's first collider.
    std::pair<int, int> colliderCentre(const std::string& name) {
        engine::GameObject* o = engine.find(name);
        EXPECT_TRUE(o) << name;
        if (!o) return {0, 0};
        auto* collider = o->getComponent<engine::Collider2D>();
        const engine::Vec2 s = engine::Camera::main(engine)
                                   ->worldToScreenPoint(engine::Vec3(collider->worldCenter()))
                                   .xy();
        return {static_cast<int>(s.x), engine.device().screenHeight - 1 - static_cast<int>(s.y)};
    }
    player::FontBook fonts;
    FrameCapture capture{fonts};
};

TEST(DesktopFrameTest, FarmYardShowsEachCharacterWhereItsCollidersAre) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        FrameWorld w(screen.width, screen.height);
        ASSERT_TRUE(w.engine.loadSceneNow("FarmScene"));
        w.frames(30);
        const FrameCapture::Image shown = w.frame();
        ASSERT_EQ(shown.width, screen.width);
        ASSERT_EQ(shown.height, screen.height);

        std::set<Pixel> colours;
        for (int y = 0; y < shown.height; y += 7)
            for (int x = 0; x < shown.width; x += 7) colours.insert(pixel(shown, x, y));
        EXPECT_GT(colours.size(), 50u) << "a frame of few colours";

        const Pixel background = byteColor(engine::Camera::main(w.engine)->backgroundColor);
        for (const char* name : {"farm_pig_sprite", "farm_cow_sprite", "farm_sheep_sprite",
                                 "farm_tractor_sprite", "farm_sun_sprite"}) {
            SCOPED_TRACE(name);
            const auto [x, y] = w.colliderCentre(name);
            ASSERT_TRUE(x >= 0 && x < shown.width && y >= 0 && y < shown.height);
            EXPECT_NE(pixel(shown, x, y), background);
            // What shows there is the character: with its renderer off the spot looks otherwise.
            auto* skeleton =
                w.engine.find(name)->getComponentInChildren<engine::SkeletonAnimation>();
            ASSERT_TRUE(skeleton);
            skeleton->rendererEnabled = false;
            EXPECT_NE(pixel(w.frame(), x, y), pixel(shown, x, y));
            skeleton->rendererEnabled = true;
        }
    }
}

TEST(DesktopFrameTest, TheNightOverlayDarkensTheYardByItsAlpha) {
    FrameWorld w(1024, 768);
    ASSERT_TRUE(w.engine.loadSceneNow("FarmScene"));
    w.frames(1);
    auto* overlay = w.engine.find("Night/setup_night")->getComponent<engine::SpriteRenderer>();
    auto brightness = [&](float alpha) {
        overlay->color.a = alpha;
        const FrameCapture::Image shown = w.frame();
        double sum = 0;
        for (int y = 0; y < shown.height; y += 16)
            for (int x = 0; x < shown.width; x += 16)
                for (int i = 0; i < 3; ++i) sum += shown.at(x, y)[i];
        return sum;
    };
    const double day = brightness(0), dusk = brightness(0.5f), night = brightness(1);
    EXPECT_LT(dusk, day * 0.8);
    EXPECT_LT(night, dusk * 0.8);
}

TEST(DesktopFrameTest, TheYardGetsBlackBarsAtTheSidesOfVeryWideScreens) {
    struct Case {
        int width, height;
        bool bars;
    } cases[] = {{2560, 1024, true}, {1024, 768, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        FrameWorld w(c.width, c.height);
        ASSERT_TRUE(w.engine.loadSceneNow("FarmScene"));
        w.frames(1);
        const FrameCapture::Image shown = w.frame();
        ASSERT_EQ(shown.width, c.width);
        int black = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x : {0, shown.width - 1}) black += pixel(shown, x, y) == Pixel{0, 0, 0};
        EXPECT_EQ(black, c.bars ? 2 * shown.height : 0);
        EXPECT_NE(pixel(shown, shown.width / 2, 5), (Pixel{0, 0, 0}));
    }
}

TEST(DesktopFrameTest, DrawsByLayerThenOrderThenDepthAndSkipsWhatIsHidden) {
    FrameWorld w(1024, 768, testing_support::sourcePath("tests/player/desktop/fixtures"));
    ASSERT_TRUE(w.engine.loadSceneNow("Stage"));
    auto names = [&](unsigned cullingMask) {
        std::vector<std::string> out;
        for (engine::Renderer* r : player::SceneRenderer::drawOrder(w.engine, cullingMask))
            out.push_back(r->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(~0u), (Names{"sky", "far", "near", "front", "hen"}));
    w.engine.find("hen")->getComponent<engine::SkeletonAnimation>()->rendererEnabled = false;
    w.engine.find("near")->setLayer(8);
    EXPECT_EQ(names(~0u), (Names{"sky", "far", "near", "front"}));
    EXPECT_EQ(names(~(1u << 8)), (Names{"sky", "far", "front"}));
}

}  // namespace
