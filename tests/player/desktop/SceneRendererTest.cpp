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
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "player/desktop/FontBook.h"
#include "player/desktop/FontBookMetrics.h"
#include "player/desktop/FrameCapture.h"
#include "player/desktop/SceneRenderer.h"
#include "tests/support/World.h"

namespace {

using player::FrameCapture;
using Pixel = std::array<unsigned char, 3>;

// Draws frames of the engine into images in memory and checks single pixels, sampled areas or the
// box of what changed. FrameWorld joins a test world to the fonts and the capture, and
// InterfaceWorld adds the interface fixture on top. frame() draws the world as it stands, while
// frames(n) ticks it, so a test chooses whether scripts and layout run between a change and the
// picture. Many tests take two pictures that differ in one setting and compare them. Pixels count
// from the top left, whereas the engine's screen points count y from the bottom.
Pixel pixel(const FrameCapture::Image& image, int x, int y) {
    const unsigned char* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

// Turns channels of 0 to 1 into bytes, rounded: 0.2 becomes 51 and 0.5 becomes 128. Nothing is
// clamped, so values outside that range do not give a meaningful byte.
Pixel byteColor(engine::Color c) {
    auto b = [](float v) { return static_cast<unsigned char>(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b)};
}

bool near(Pixel a, Pixel b) {
    // Leaves each channel 3 steps for rounding in blends: 100 and 97 match, 100 and 96 do not. The
    // bytes are widened to int before the subtraction, so a negative difference is handled by abs.
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 3) return false;
    return true;
}

const std::string kFixtures = testing_support::sourcePath("tests/player/desktop/fixtures");

struct FrameWorld : testing_support::World {
    explicit FrameWorld(int width, int height, const std::string& content = {}) : World(content) {
        // The components have to be registered and the screen set before a test loads its scene,
        // because the scene is built from the one and wakes on the other.
        Brightfold::registerAppComponents(engine.registry());
        engine.device().setScreen(width, height);
    }
    FrameCapture::Image frame() {
        auto image = capture.render(engine);
        // An ASSERT cannot be used in a function that returns a value, so a failed capture is
        // noted here and an empty image handed back.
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
        // Turns the point upside down for the picture: on a screen 768 high, y = 100.7 is cut to
        // 100 and lands in row 768 - 1 - 100 = 667.
        return {static_cast<int>(s.x), engine.device().screenHeight - 1 - static_cast<int>(s.y)};
    }
    // Has to stand before the capture, which is built from it: members are made in the order they
    // are declared and destroyed in reverse.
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

        // Every seventh pixel both ways is enough to tell a drawn yard from an empty one: 147 x
        // 110 samples at 1024x768.
        std::set<Pixel> colours;
        for (int y = 0; y < shown.height; y += 7)
            for (int x = 0; x < shown.width; x += 7) colours.insert(pixel(shown, x, y));
        EXPECT_GT(colours.size(), 50u) << "a frame of few colours";

        const Pixel background = byteColor(engine::Camera::main(w.engine)->backgroundColor);
        for (const char* name : {"farm_pig_sprite", "farm_cow_sprite", "farm_sheep_sprite",
                                 "farm_tractor_sprite", "farm_sun_sprite"}) {
            SCOPED_TRACE(name);
            const auto [x, y] = w.colliderCentre(name);
            // Stops before any pixel is read if the character's centre lies outside the picture.
            ASSERT_TRUE(x >= 0 && x < shown.width && y >= 0 && y < shown.height);
            EXPECT_NE(pixel(shown, x, y), background);
            // What shows there is the character: with its renderer off the spot looks otherwise.
            auto* skeleton =
                w.engine.find(name)->getComponentInChildren<engine::SkeletonAnimation>();
            ASSERT_TRUE(skeleton);
            skeleton->rendererEnabled = false;
            // No tick happens between the two pictures, so animation cannot cause the difference.
            // The renderer goes back on afterwards because the next character is compared with the
            // same full picture.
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
        // The alpha is set and drawn without a tick, so no script can change it in between and the
        // three pictures differ in nothing else.
        overlay->color.a = alpha;
        const FrameCapture::Image shown = w.frame();
        double sum = 0;
        for (int y = 0; y < shown.height; y += 16)
            for (int x = 0; x < shown.width; x += 16)
                for (int i = 0; i < 3; ++i) sum += shown.at(x, y)[i];
        return sum;
    };
    const double day = brightness(0), dusk = brightness(0.5f), night = brightness(1);
    // Each step must take away more than a fifth of the light: if day sums to 100, dusk must be
    // below 80, and with dusk at 70 night must be below 56.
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
        // Checks the outermost column on either side over the full height: 2 * 1024 = 2048 black
        // pixels with bars, and not a single one without.
        for (int y = 0; y < shown.height; ++y)
            for (int x : {0, shown.width - 1}) black += pixel(shown, x, y) == Pixel{0, 0, 0};
        EXPECT_EQ(black, c.bars ? 2 * shown.height : 0);
        // The bars belong to the sides alone, so the middle near the top must show something.
        EXPECT_NE(pixel(shown, shown.width / 2, 5), (Pixel{0, 0, 0}));
    }
}

TEST(DesktopFrameTest, DrawsByLayerThenOrderThenDepthAndSkipsWhatIsHidden) {
    FrameWorld w(1024, 768, kFixtures);
    ASSERT_TRUE(w.engine.loadSceneNow("Stage"));
    auto names = [&](unsigned cullingMask) {
        std::vector<std::string> out;
        for (engine::Renderer* r : player::SceneRenderer::drawOrder(w.engine, cullingMask))
            out.push_back(r->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // A mask of ~0u lets every layer through; the list runs from what is drawn first, at the back,
    // to what is drawn last.
    EXPECT_EQ(names(~0u), (Names{"sky", "far", "near", "front", "hen"}));
    w.engine.find("hen")->getComponent<engine::SkeletonAnimation>()->rendererEnabled = false;
    // This layer is what the camera's mask selects by, not the sorting layer, so moving "near"
    // leaves its place in the order unchanged.
    w.engine.find("near")->setLayer(8);
    EXPECT_EQ(names(~0u), (Names{"sky", "far", "near", "front"}));
    // Clears bit 8 and keeps the others, so only "near" drops out.
    EXPECT_EQ(names(~(1u << 8)), (Names{"sky", "far", "front"}));
}

// The interface fixture at 1024x768, where its canvas units are screen pixels and a point
// (x, y) of the canvas from its centre is the picture's pixel (512 + x, 384 - y).
struct InterfaceWorld : FrameWorld {
    InterfaceWorld() : FrameWorld(1024, 768, kFixtures) {
        EXPECT_TRUE(engine.loadSceneNow("Interface"));
        frames(1);
    }
    template <class T>
    T& ui(const std::string& name) {
        // The result is dereferenced unchecked: the named object must exist in the fixture and
        // carry a T.
        return *engine.find(name)->getComponent<T>();
    }
    // The box of the pixels that change when a text is hidden: {x0, y0, x1, y1}, inclusive.
    std::array<int, 4> inkOf(const std::string& name) {
        const FrameCapture::Image with = frame();
        // Switching a text takes a tick before the next picture. It is switched on again before
        // returning, so later measurements find the interface as it was.
        ui<engine::UIText>(name).setEnabled(false);
        frames(1);
        const FrameCapture::Image without = frame();
        ui<engine::UIText>(name).setEnabled(true);
        frames(1);
        // Starts inside out so that the first changed pixel sets all four sides: (70, 410) gives
        // {70, 410, 70, 410}. If nothing changes, the right side stays left of the left one, which
        // marks the box as empty.
        std::array<int, 4> box{with.width, with.height, -1, -1};
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if (pixel(with, x, y) != pixel(without, x, y))
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
    // The sky behind the interface, 51, 102, 204 in bytes, expected wherever no image covers it.
    Pixel background = byteColor({0.2f, 0.4f, 0.8f, 1});
};

TEST(InterfaceFrameTest, ImagesDrawInTheirColourAndOrderBlendedByAlphaInsideTheirClip) {
    InterfaceWorld w;
    const FrameCapture::Image shown = w.frame();
    // The half-green case is worked out by hand: the sky (0.2, 0.4, 0.8) and green (0, 1, 0) in
    // equal parts give (0.1, 0.7, 0.4). Its pixel (512, 234) is the canvas point (0, 150).
    struct Case {
        const char* what;
        int x, y;
        Pixel expected;
    } cases[] = {
        {"a plain image fills its rectangle", 150, 200, {255, 0, 0}},
        {"a later image covers an earlier one", 290, 270, {255, 255, 0}},
        {"half of green over the sky", 512, 234, byteColor({0.1f, 0.7f, 0.4f, 1})},
        {"a panel without art in its colour", 812, 234, {255, 255, 255}},
        {"the panel's rounded corner shows the sky", 713, 160, w.background},
        {"its straight edge does not", 713, 234, {255, 255, 255}},
        {"an image inside its clip", 762, 484, {255, 255, 255}},
        {"the same image left of its clip", 600, 484, w.background},
        {"and right of it", 900, 484, w.background},
        {"the loading canvas", 512, 684, byteColor({1, 0.5f, 0, 1})},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(pixel(shown, c.x, c.y), c.expected))
            << c.what << ": " << int(pixel(shown, c.x, c.y)[0]) << ","
            << int(pixel(shown, c.x, c.y)[1]) << "," << int(pixel(shown, c.x, c.y)[2]);
}

TEST(InterfaceFrameTest, TheFullScreenOverlayDimsWorldAndInterfaceButNotTheCanvasAboveIt) {
    InterfaceWorld w;
    const FrameCapture::Image clear = w.frame();
    struct Point {
        int x, y;
    };
    // Points on different things, among them images and the panel of the test above, so the
    // dimming is checked over world and interface alike.
    const Point dimmed[] = {{5, 5}, {150, 200}, {512, 234}, {812, 234}, {512, 740}};
    for (float alpha : {0.5f, 1.f}) {
        SCOPED_TRACE(alpha);
        w.ui<engine::UIImage>("Fade").color.a = alpha;
        w.frames(1);
        const FrameCapture::Image shown = w.frame();
        for (const Point p : dimmed) {
            Pixel expected = pixel(clear, p.x, p.y);
            // A black overlay leaves 1 - alpha of what lies beneath: a blue of 204 becomes 102 at
            // 0.5 and 0 at 1.
            for (unsigned char& v : expected)
                v = static_cast<unsigned char>(std::lround(v * (1 - alpha)));
            EXPECT_TRUE(near(pixel(shown, p.x, p.y), expected)) << p.x << "," << p.y;
        }
        // Compared exactly, without the tolerance: the canvas above the overlay must not change at
        // all.
        EXPECT_EQ(pixel(shown, 512, 684), pixel(clear, 512, 684)) << "the loading canvas";
    }
}

TEST(InterfaceFrameTest, TextDrawsInsideItsRectangleWithTheMetricItIsLaidOutWith) {
    InterfaceWorld w;
    auto inside = [](std::array<int, 4> ink, std::array<int, 4> box) {
        // The first condition turns down an empty box, which would otherwise pass for a text that
        // draws nothing.
        return ink[2] >= ink[0] && ink[0] >= box[0] && ink[1] >= box[1] && ink[2] <= box[2] &&
               ink[3] <= box[3];
    };
    // Both rectangles are in picture pixels as left, top, right, bottom. The title's centre is
    // ((62 + 462) / 2, (404 + 484) / 2) = (262, 444), which the checks below allow the ink to miss
    // by 4.
    const std::array<int, 4> title{62, 404, 462, 484}, note{142, 524, 382, 684};
    const std::array<int, 4> titleInk = w.inkOf("Title");
    EXPECT_TRUE(inside(titleInk, title));
    EXPECT_NEAR((titleInk[0] + titleInk[2]) / 2, 262, 4) << "centred";
    EXPECT_NEAR((titleInk[1] + titleInk[3]) / 2, 444, 4);

    // With the fonts' own widths, wrapped rows fill the box as far as they are drawn.
    w.engine.room<engine::UISystem>().setFontMetrics(
        std::make_shared<player::FontBookMetrics>(w.fonts));
    w.frames(1);
    const std::array<int, 4> noteInk = w.inkOf("Note");
    EXPECT_TRUE(inside(noteInk, note));
    EXPECT_LE(noteInk[0], note[0] + 2) << "the upper left row starts at the left edge";
    EXPECT_LE(noteInk[1], note[1] + 8) << "and at the top";
    // The longest row must reach past x = 382 - 40 = 342; a break made too early would leave it
    // shorter.
    EXPECT_GT(noteInk[2], note[2] - 40) << "rows are filled before they break";
    for (const auto& item : w.engine.room<engine::UISystem>().drawList()) {
        // The draw list also holds items without an object, so the pointer is checked before its
        // name is read.
        if (item.object && item.object->name() == "Note") {
            EXPECT_GE(item.lines.size(), 3u);
        }
    }
}

}  // namespace
