/*
 * Exercises the general helpers: screen shape and platform queries, random picks, button feedback,
 * lookups, colours, a wait in real time and a random point in a polygon. Nearly every test builds
 * its own World, sets up the device or objects, and calls the static helpers with that engine or
 * with a sprite living in it. The animation picks depend on state: each pick is recorded in the
 * engine's Histories room, so the order of calls within a test decides what the next pick may
 * return. Sprites get one frame to run before they are asked for names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/SimpleSprite.h"
#include "app/services/CommonUtils.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/TextMesh.h"
#include "tests/support/Sprites.h"
#include "tests/support/World.h"

namespace {

using Brightfold::CommonUtils;
using Brightfold::SimpleSprite;
using testing_support::makeSprite;
using testing_support::SkeletonOutline;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/app/services/fixtures");

// Builds a sprite outline with the given animations and skins. The first name also becomes the
// start animation, so names must not be empty: front() on an empty vector is undefined.
SkeletonOutline animations(const std::vector<std::string>& names,
                           std::vector<std::string> skins = {"default"}) {
    SkeletonOutline outline;
    for (auto& n : names) outline.animations.push_back({n, 1.f});
    outline.start = names.front();
    outline.skins = std::move(skins);
    return outline;
}

TEST(CommonUtilsTest, ScreenShapeFollowsTheAspectRatio) {
    struct Case {
        int width, height;
        float wide, tall;
        bool isWide, isTall;
    };
    // The wide scale runs from 0 at 4:3 to 1 at 16:9. 1400 by 900 has a ratio of 1.556, halfway
    // between 1.333 and 1.778, hence 0.5. 1080 by 1920 gives the same answers as 1920 by 1080, so
    // orientation does not matter, and 2800 by 1000 shows that the tall scale stops at 1. A
    // partial scale is not enough for either flag: 0.5 is not wide and 0.575 is not tall.
    const Case cases[] = {
        {1024, 768, 0, 0, false, false},      {1400, 900, 0.5f, 0, false, false},
        {1920, 1080, 1, 0, true, false},      {1080, 1920, 1, 0, true, false},
        {2000, 1000, 1, 0.575f, true, false}, {2436, 1125, 1, 1, true, true},
        {2800, 1000, 1, 1, true, true},
    };
    World w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        w.engine.device().setScreen(c.width, c.height);
        EXPECT_NEAR(CommonUtils::getCurrentWideScreenScale(w.engine), c.wide, 1e-3f);
        EXPECT_NEAR(CommonUtils::getCurrentIPhoneXScale(w.engine), c.tall, 1e-3f);
        EXPECT_EQ(CommonUtils::isWideScreen(w.engine), c.isWide);
        // The phone answer follows the screen shape, so it is compared with the same expected
        // value as the wide-screen test.
        EXPECT_EQ(CommonUtils::isPhoneDevice(w.engine), c.isWide);
        EXPECT_EQ(CommonUtils::IsiPhoneX(w.engine), c.isTall);
    }
}

TEST(CommonUtilsTest, PlatformTestsReadTheDevice) {
    World w;
    auto& d = w.engine.device();
    d.platform = "Android";
    d.androidApiLevel = 31;
    d.dpi = 240;
    EXPECT_TRUE(CommonUtils::isAndroid(w.engine));
    EXPECT_TRUE(CommonUtils::isHighResolutionDevice(w.engine));
    EXPECT_EQ(CommonUtils::getAndroidAPILevel(w.engine), 31);
    // 240 dpi is the lowest value that counts as high resolution, so one less must fail.
    d.dpi = 239;
    EXPECT_FALSE(CommonUtils::isHighResolutionDevice(w.engine));
    // Away from Android the other fields stop counting: 320 dpi is above the limit, and the
    // profile still holds API level 31, yet the answers are false and 0.
    d.platform = "Desktop";
    d.dpi = 320;
    EXPECT_FALSE(CommonUtils::isAndroid(w.engine));
    EXPECT_FALSE(CommonUtils::isHighResolutionDevice(w.engine));
    EXPECT_EQ(CommonUtils::getAndroidAPILevel(w.engine), 0);
    EXPECT_FALSE(CommonUtils::isIPad() || CommonUtils::isIPhone() ||
                 CommonUtils::is35inchDisplay());
}

TEST(CommonUtilsTest, RandomNumbersIncludeBothBounds) {
    World w;
    std::set<int> ints;
    std::set<bool> bools;
    // With 300 draws over three integers and two booleans, missing a value by bad luck is
    // practically impossible, so the exact sets below can be asserted.
    for (int i = 0; i < 300; ++i) {
        ints.insert(CommonUtils::getRandomNumber(w.engine, 1, 3));
        bools.insert(CommonUtils::getRandomBool(w.engine));
        const float f = CommonUtils::getRandomFloatNumber(w.engine, -2.f, 2.f);
        EXPECT_TRUE(f >= -2.f && f <= 2.f) << f;
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(bools.size(), 2u);
    // Equal bounds are a valid range holding a single value.
    EXPECT_EQ(CommonUtils::getRandomNumber(w.engine, 5, 5), 5);
}

TEST(CommonUtilsTest, AnimationChoiceRepeatsOnlyAfterTheHistoryEmpties) {
    World w;
    auto& s = makeSprite(w.engine, "pig", animations({"a", "b", "c"}));
    w.frames(1);
    std::set<std::string> round;
    // Three draws are enough to see all three names because a name in the history is not drawn
    // again. Without the history this would fail on most runs.
    for (int i = 0; i < 3; ++i) round.insert(CommonUtils::findRandomSpecificAnimation(&s));
    EXPECT_EQ(round, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.size(), 3u);
    // The fourth pick finds all three names used, so the history is emptied first and then records
    // the new pick, which leaves a size of 1.
    EXPECT_EQ(round.count(CommonUtils::findRandomSpecificAnimation(&s)), 1u);
    EXPECT_EQ(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.size(), 1u);
}

TEST(CommonUtilsTest, HistoryFilledByOtherSpritesIsEmptiedBeforeTheChoice) {
    World w;
    auto& many = makeSprite(w.engine, "cow", animations({"m1", "m2", "m3", "m4", "m5"}));
    auto& few = makeSprite(w.engine, "hen", animations({"x", "y"}));
    w.frames(1);
    // Four picks from five names stay below the point where the history is emptied, so all four
    // remain for the next sprite to meet.
    for (int i = 0; i < 4; ++i) CommonUtils::findRandomSpecificAnimation(&many);
    ASSERT_EQ(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.size(), 4u);
    // The history holds four names and this sprite has two, none of them shared. It is emptied all
    // the same, so only the new pick is left in it.
    const std::string pick = CommonUtils::findRandomSpecificAnimation(&few);
    EXPECT_TRUE(pick == "x" || pick == "y") << pick;
    EXPECT_EQ(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray,
              std::vector<std::string>{pick});
}

TEST(CommonUtilsTest, HistoriesStartEmptyInANewEngine) {
    {
        // The inner block destroys the first engine before the second is made. Two picks are
        // recorded there, so a history that outlived its engine would leave more than one entry in
        // the check at the end.
        World w;
        auto& s = makeSprite(w.engine, "pig", animations({"a", "b", "c"}));
        w.frames(1);
        CommonUtils::findRandomSpecificAnimation(&s);
        CommonUtils::findRandomSpecificAnimation(&s);
    }
    World w;
    auto& s = makeSprite(w.engine, "pig", animations({"a", "b", "c"}));
    w.frames(1);
    const std::string pick = CommonUtils::findRandomSpecificAnimation(&s);
    EXPECT_EQ(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray,
              std::vector<std::string>{pick});
}

TEST(CommonUtilsTest, TheThreeListsShareOneHistory) {
    World w;
    // The names divide among the lists: a_ontouch is the only touch name, b the only specific one,
    // and idle_loop is in neither. That makes each random pick below predictable.
    auto& s = makeSprite(w.engine, "dog", animations({"idle_loop", "a_ontouch", "b"}));
    w.frames(1);
    EXPECT_EQ(CommonUtils::findRandomTouchAnimation(&s), "a_ontouch");
    EXPECT_EQ(CommonUtils::findRandomSpecificAnimation(&s), "b");  // the one-name list empties it
    // "b" is in the history, so the specific-and-touch choice must take the other name.
    EXPECT_EQ(CommonUtils::findRandomSpecificAndTouchAnimation(&s), "a_ontouch");
}

TEST(CommonUtilsTest, EmptyListOrNoSpriteGivesNoName) {
    World w;
    // Both names are left out of the lists, so there is nothing to choose from. The helpers must
    // then return an empty name, and a null sprite gets the same answer.
    auto& s = makeSprite(w.engine, "cat", animations({"idle_loop", "sleep_loop"}));
    w.frames(1);
    EXPECT_EQ(CommonUtils::findRandomSpecificAnimation(&s), "");
    EXPECT_EQ(CommonUtils::findRandomTouchAnimation(&s), "");
    EXPECT_EQ(CommonUtils::findRandomSpecificAndTouchAnimation(nullptr), "");
    EXPECT_EQ(CommonUtils::findRandomSkinForAnimation(&s), "");  // only the first skin
    EXPECT_EQ(CommonUtils::findRandomSkinForAnimation(nullptr), "");
}

TEST(CommonUtilsTest, SkinChoiceSkipsTheFirstSkinAndRepeatsOnlyAfterEmptying) {
    World w;
    auto& s = makeSprite(w.engine, "goat", animations({"a"}, {"default", "red", "blue"}));
    w.frames(1);
    std::set<std::string> round;
    for (int i = 0; i < 2; ++i) round.insert(CommonUtils::findRandomSkinForAnimation(&s));
    EXPECT_EQ(round, (std::set<std::string>{"red", "blue"}));
    // Twenty further picks pass through several rounds of emptying, so the first skin must stay
    // excluded after a reset as well as in the first round.
    for (int i = 0; i < 20; ++i) EXPECT_NE(CommonUtils::findRandomSkinForAnimation(&s), "default");
    // Skin picks leave the animation history untouched, so choosing a skin cannot use up an
    // animation name.
    EXPECT_TRUE(w.engine.room<CommonUtils::Histories>().runnedAnimationIndexArray.empty());
}

TEST(CommonUtilsTest, ButtonPressFeedbackScales) {
    World w;
    auto& button = w.engine.createObject("button");
    CommonUtils::scaleButtonOnTouch(&button, true, true);
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-6f);
    EXPECT_NEAR(button.transform().localScale().z, 0.9f, 1e-6f);
    // With the first flag false the call changes nothing: y stays at 0.9 even though a scale of 3
    // is passed.
    CommonUtils::scaleButtonOnTouch(&button, false, false, {3, 3, 3});
    EXPECT_NEAR(button.transform().localScale().y, 0.9f, 1e-6f);
    CommonUtils::scaleButtonOnTouch(&button, true, false);
    EXPECT_EQ(button.transform().localScale(), engine::Vec3::one());
    // Release sets the given scale outright and does not multiply the current one. Without that
    // argument, as in the call before, it returns to one.
    CommonUtils::scaleButtonOnTouch(&button, true, false, {2, 2, 1});
    EXPECT_EQ(button.transform().localScale(), (engine::Vec3{2, 2, 1}));
    CommonUtils::scaleButtonOnTouch(nullptr, true, true);
}

TEST(CommonUtilsTest, LookupsFindTextMeshAndSprite) {
    World w;
    auto& button = w.engine.createObject("button");
    EXPECT_EQ(CommonUtils::findChildTextMesh(&button), nullptr);
    auto& other = w.engine.createObject("label", &button);
    w.engine.createObject("button_text", &other).addComponent<engine::TextMesh>();  // too deep
    EXPECT_EQ(CommonUtils::findChildTextMesh(&button), nullptr);
    // Two direct children now carry the right name, and the earlier one wins.
    auto& text = w.engine.createObject("button_text", &button).addComponent<engine::TextMesh>();
    w.engine.createObject("button_text", &button).addComponent<engine::TextMesh>();
    EXPECT_EQ(CommonUtils::findChildTextMesh(&button), &text);
    EXPECT_EQ(CommonUtils::findChildTextMesh(nullptr), nullptr);

    auto& pig = makeSprite(w.engine, "farm_pig_sprite", animations({"a"}));
    w.frames(1);
    EXPECT_EQ(CommonUtils::resolveSprite(w.engine, "farm_pig_sprite"), &pig);
    // An object with this name exists but has no sprite, so the answer is null, just as for a name
    // nobody has.
    EXPECT_EQ(CommonUtils::resolveSprite(w.engine, "button"), nullptr);
    EXPECT_EQ(CommonUtils::resolveSprite(w.engine, "nobody"), nullptr);
    EXPECT_EQ(CommonUtils::resolveSprite(w.engine, ""), nullptr);
}

TEST(CommonUtilsTest, ColoursAndSceneName) {
    // Channels are given from 0 to 255 and become fractions, so 197 turns into about 0.773. The
    // colour channels are compared with a tolerance for rounding, while 255 must give exactly 1.
    const engine::Color red = CommonUtils::hexColor(197, 35, 35, 255);
    EXPECT_NEAR(red.r, CommonUtils::RED_COLOR.r, 1e-6f);
    EXPECT_NEAR(red.g, CommonUtils::RED_COLOR.g, 1e-6f);
    EXPECT_NEAR(red.b, CommonUtils::RED_COLOR.b, 1e-6f);
    EXPECT_EQ(red.a, 1.f);
    EXPECT_EQ(CommonUtils::RED_COLOR_INVISIBLE.a, 0.f);
    EXPECT_EQ(CommonUtils::RED_COLOR_INVISIBLE.r, CommonUtils::RED_COLOR.r);
    EXPECT_EQ(CommonUtils::WHITE_COLOR, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(CommonUtils::WHITE_COLOR_INVISIBLE, (engine::Color{1, 1, 1, 0}));

    // A second world, rooted in the fixtures folder, is needed here because the check wants a
    // scene that can really be loaded.
    World w{kFixtures};
    ASSERT_TRUE(w.engine.loadSceneNow("Empty"));
    EXPECT_TRUE(CommonUtils::isScene(w.engine, "Empty"));
    EXPECT_FALSE(CommonUtils::isScene(w.engine, "FarmScene"));
}

// Sets the flag once the wait is over. The engine and the flag are held by reference and pointer
// across the suspension, so both must outlive the routine.
engine::Routine waitThenMark(engine::Engine& engine, float s, bool* done) {
    co_await CommonUtils::WaitForRealSeconds(engine, s);
    *done = true;
}

TEST(CommonUtilsTest, RealSecondsWaitIgnoresTimeScale) {
    World w;
    // A time scale of zero stops game time, so a wait measured in game time would never end.
    w.engine.setTimeScale(0);
    bool done = false;
    auto& host = w.engine.createObject("host").addComponent<engine::Component>();
    host.startRoutine(waitThenMark(w.engine, 0.5f, &done));
    w.frames(30);  // the mark is taken at the end of the first frame
    // Half a second has not yet passed after 30 frames, because the first of them only sets the
    // starting mark. Two more frames complete it.
    EXPECT_FALSE(done);
    w.frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(w.engine.time(), 0.f);
}

TEST(CommonUtilsTest, CommonUtilsIsALazySingleton) {
    World w;
    // The first call creates the component on an object of its own, and later calls with the same
    // engine return that instance.
    CommonUtils* utils = CommonUtils::I(w.engine);
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(utils->gameObject().name(), "Brightfold.CommonUtils");
    EXPECT_EQ(CommonUtils::I(w.engine), utils);
}

}  // namespace

namespace {

TEST(RandomPointInPolygon, SamplesLandInsideOrFallBackNearTheCentre) {
    testing_support::World w;
    auto& o = w.engine.createObject("patch");
    // The object is moved away from the origin so that a result left in local coordinates would
    // fall outside the strip and fail.
    o.transform().setPosition({10, 5, 0});
    auto& poly = o.addComponent<engine::PolygonCollider2D>();
    poly.points = {{0, 0}, {4, 0}, {4, 1}, {0, 1}};  // a long thin strip
    // Up to 30 draws are tried before the fallback. The fallback would pass too: it lies within
    // 0.1 of the centre at (2, 0.5), well inside a strip one unit high.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 p =
            Brightfold::CommonUtils::findRandomPointOnPolygonCollider2D(&poly, 30, 0.1f);
        EXPECT_TRUE(poly.overlapPoint(p.xy())) << p.x << "," << p.y;
    }
    // No sample can hit a polygon thinner than any point the draws land on: the fallback is
    // within its offset of the mean of the points.
    poly.points = {{0, 0}, {4, 0}, {4, 0.0001f}};
    // Zero draws force the fallback. The mean x is (0 + 4 + 4) / 3 = 2.667, or 12.667 with the
    // object's position. The mean y is about 0.00003 above 5, which the slightly widened limit of
    // 0.1001 absorbs.
    const engine::Vec3 p =
        Brightfold::CommonUtils::findRandomPointOnPolygonCollider2D(&poly, 0, 0.1f);
    EXPECT_LE(engine::distance(p, {10 + 8.f / 3, 5, 0}), 0.1001f);
}

}  // namespace
