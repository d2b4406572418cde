/*
 * Follows a change of scene from the request to the lifted cover: fade out, optional loading
 * screen, new scene, fade in. The tests use a fixture world with small scenes and measure the
 * fades in frames, taking the first fade event as full cover and the second as its end. They also
 * check the overlay's colour, the looping sound of the loading screen, the stored next level, and
 * that a running transition refuses new ones. At 60 frames a second, a fade of 0.5 s takes about
 * 30 frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/audio/StoredKeys.h"
#include "app/flow/AppInfo.h"
#include "app/flow/AutoFade.h"
#include "app/flow/PlopSound.h"
#include "app/flow/UIScreenOverlay.h"
#include "app/text/TextLocalization.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "player/runner/RunnerOptions.h"
#include "tests/app/flow/TransitionWorld.h"

using namespace Brightfold;
using testing_support::TransitionWorld;
using testing_support::World;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
constexpr const char* kPlop = "Sounds/General/plopp_loading_scene_loop";

// Frames from a request to the full cover, and from there until the cover is gone.
struct Fade {
    // Stays at -1 when the trace holds fewer than two fade events, which makes the frame checks
    // fail instead of passing by chance.
    int out = -1, in = -1;
};
// Reads the first two fade events in the trace, so the world must not have run an earlier fade
// since the trace was last cleared. With a request in frame 100 and events in frames 130 and 160
// it gives 30 and 30.
Fade fadeFrames(TransitionWorld& w, uint64_t requestFrame) {
    const auto lines = w.events("fade");
    if (lines.size() < 2) return {};
    return {static_cast<int>(lines[0]["f"].get<uint64_t>() - requestFrame),
            static_cast<int>(lines[1]["f"].get<uint64_t>() - lines[0]["f"].get<uint64_t>())};
}

// The overlay must already exist, as the pointer is not checked.
engine::Color overlayColor(engine::Engine& e) { return UIScreenOverlay::I(e)->overlayImage->color; }

// Steps until the cover is full (at most 10 s).
void untilCovered(TransitionWorld& w) {
    // Stops at the first fade event in the trace, so one left over from earlier would end the wait
    // at once. The limit of 600 frames is 10 s at 60 frames a second.
    for (int i = 0; i < 600 && w.events("fade").empty(); ++i) w.frames(1);
}

// Takes the event kind, a start or a stop, and keeps only the events of the loading loop.
std::vector<nlohmann::json> plops(TransitionWorld& w, const char* kind) {
    std::vector<nlohmann::json> out;
    for (auto& s : w.events(kind))
        if (s["clip"] == kPlop) out.push_back(s);
    return out;
}

TEST(Transition, TheSplashLeadsToTheStartMenuAfterTwoRealSecondsBehindAShortWhiteFade) {
    TransitionWorld w;
    w.engine.setTimeScale(0.5f);  // the delay counts real time, the fade scaled time
    ASSERT_TRUE(w.engine.loadSceneNow("SplashScene"));
    // 120 frames are exactly two real seconds, so nothing may have been requested yet; the next
    // frame makes the request.
    w.frames(120);  // it starts on the first frame
    EXPECT_EQ(w.engine.settings().getString(StoredKeys::NEXT_LEVEL), "");
    EXPECT_EQ(w.engine.settings().getString(StoredKeys::PREVIOUS_SCENE), "StartScene");
    w.frames(1);
    EXPECT_EQ(w.engine.settings().getString(StoredKeys::NEXT_LEVEL), "StartScene");
    EXPECT_TRUE(AutoFade::Fading(w.engine));
    // Taken right after the frame that made the request, as the zero point for measuring the fade
    // out.
    const uint64_t requested = w.engine.frameCount();
    // Both fades together take about 72 frames, so 120 leave room for the scene to load as well.
    w.seconds(2);
    EXPECT_EQ(w.scenes(), (std::vector<std::string>{"SplashScene", "StartScene"}));
    const Fade f = fadeFrames(w, requested);
    // At half speed 0.3 s of scaled time last 0.6 real seconds, which is 36 frames.
    EXPECT_NEAR(f.out, 36, 1);  // 0.3 s at half speed
    EXPECT_NEAR(f.in, 36, 1);
    EXPECT_EQ(overlayColor(w.engine), (engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(AutoFade::Fading(w.engine));
    EXPECT_TRUE(w.engine.find("AutoFade"));
    EXPECT_TRUE(w.engine.find("GameMusic"));
}

TEST(Transition, EachCallerGetsItsFadeColourAndLoadingScreen) {
    struct Case {
        const char* from;
        const char* to;
        float fade;
        engine::Color color;
        // This is what the caller asks for, while the next field is what must happen. The two
        // differ for the settings and the credits, which skip the loading screen even when it is
        // not disabled.
        bool disableLoadingScreen;
        bool throughLoadingScreen;
    } cases[] = {
        {"StartScene", "FarmScene", 0.5f, kWhite, false, true},  // scene thumbnails
        {"StartScene", "FieldsScene", 0.5f, kWhite, false, true},
        {"StartScene", "BarnScene", 0.5f, kWhite, false, true},
        {"FarmScene", "StartScene", 0.5f, kWhite, false, true},       // home, close, back key
        {"StartScene", "SettingsScene", 0.5f, kWhite, false, false},  // never, whatever asked
        {"StartScene", "CreditsScene", 0.5f, kBlack, false, false},
        {"CreditsScene", "StartScene", 0.5f, kBlack, false, true},  // back to start
        {"SplashScene", "StartScene", 0.3f, kWhite, true, false},   // start-up
        {"StartScene", "FarmScene", 0.5f, engine::Color{0.2f, 0.4f, 0.6f, 0.1f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        TransitionWorld w;
        ASSERT_TRUE(w.engine.loadSceneNow(c.from));
        w.frames(1);
        // Removes the load of the starting scene, so that scenes() lists only what the transition
        // loaded.
        w.engine.trace().clear();
        AutoFade::LoadLevel(w.engine, c.to, c.fade, c.fade, c.color, c.disableLoadingScreen);
        const uint64_t requested = w.engine.frameCount();
        untilCovered(w);
        // At full cover: the caller's red, green and blue, opaque whatever its alpha.
        EXPECT_EQ(overlayColor(w.engine), (engine::Color{c.color.r, c.color.g, c.color.b, 1}));
        // Enough for the fade in, with a second to spare for the loading screen.
        w.seconds(c.fade + 1);
        const std::vector<std::string> expected =
            c.throughLoadingScreen ? std::vector<std::string>{"LoadingScreen", c.to}
                                   : std::vector<std::string>{c.to};
        EXPECT_EQ(w.scenes(), expected);
        const Fade f = fadeFrames(w, requested);
        // A fade of 0.5 s gives 30 frames and one of 0.3 s gives 18, with one frame of tolerance.
        EXPECT_NEAR(f.out, c.fade * 60, 1);
        // Only a lower limit, because time spent in the loading screen also falls between the two
        // fade events.
        EXPECT_GE(f.in, std::lround(c.fade * 60) - 1);
        EXPECT_FALSE(AutoFade::Fading(w.engine));
        EXPECT_EQ(w.events("fade")[0]["to"], c.to);
    }
}

TEST(Transition, TheLoadingScreenPlopsAndLabelsTheWayToAGameSceneButNotToTheStartMenu) {
    struct Case {
        const char* from;
        const char* to;
        const char* label;
        bool animation;
    } cases[] = {
        {"StartScene", "FarmScene", "Painting the next picture…", true},
        {"FarmScene", "StartScene", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        TransitionWorld w;
        w.engine.settings().setString(StoredKeys::IS_SOUND_ON, StoredKeys::ON);
        // The label is a translated text, so the language has to be loaded before the loading
        // screen appears.
        TextLocalization::LoadLanguage(w.engine, "English");
        ASSERT_TRUE(w.engine.loadSceneNow(c.from));
        w.frames(1);
        w.engine.trace().clear();
        AutoFade::LoadLevel(w.engine, c.to, 0.5f, 0.5f, kWhite);
        // The fade out takes about 30 frames, so after 31 the loading screen has just replaced the
        // old scene.
        w.frames(31);
        ASSERT_EQ(w.engine.sceneName(), "LoadingScreen");
        const engine::GameObject* label = w.engine.find("Canvas/Text");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getComponent<engine::UIText>()->text, c.label);
        EXPECT_EQ(w.engine.find("Canvas/LoadingAnimation") != nullptr, c.animation);
        // The loading screen draws above the overlay, which stays at full cover.
        EXPECT_GT(w.engine.find("Canvas")->getComponent<engine::Canvas>()->sortingOrder,
                  UIScreenOverlay::I(w.engine)
                      ->gameObject()
                      .getComponent<engine::Canvas>()
                      ->sortingOrder);
        // Long enough for the loading screen to finish and the target scene to arrive, which must
        // also end the loop.
        w.seconds(1.5f);
        ASSERT_EQ(w.engine.sceneName(), c.to);
        const auto sounds = plops(w, "sound");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0]["loop"], true);
        EXPECT_EQ(plops(w, "sound_stop").size(), 1u);  // the arriving scene ended the loop
        // Neither the instance nor its object may outlive the loading screen, or the next
        // transition would find an old one.
        EXPECT_EQ(PlopSound::Instance(w.engine), nullptr);
        EXPECT_FALSE(w.engine.find("PloppSound"));
    }
}

TEST(Transition, WithSoundsOffTheLoadingScreenIsSilent) {
    TransitionWorld w;
    ASSERT_TRUE(w.engine.loadSceneNow("StartScene"));
    // Turned off after the start scene has loaded but before the request, so the loading screen
    // must go by the stored setting.
    w.engine.settings().setString(StoredKeys::IS_SOUND_ON, StoredKeys::OFF);
    AutoFade::LoadLevel(w.engine, "BarnScene", 0.5f, 0.5f, kWhite);
    w.seconds(2);
    EXPECT_EQ(w.engine.sceneName(), "BarnScene");
    EXPECT_TRUE(plops(w, "sound").empty());
}

TEST(Transition, ShowFadeRunsItsActionAtFullCoverAndNothingWhileATransitionRuns) {
    TransitionWorld w;
    ASSERT_TRUE(w.engine.loadSceneNow("StartScene"));
    int ran = 0;
    AutoFade::ShowFade(w.engine, 0.5f, 0.5f, kWhite, [&] {
        ++ran;
        // Checked inside the action, because the cover is full only at that moment.
        EXPECT_EQ(overlayColor(w.engine).a, 1);
    });
    // Adds 10 instead of 1, so a final count of 1 shows that this action was dropped and not
    // merely put off.
    AutoFade::ShowFade(w.engine, 0.1f, 0.1f, kBlack, [&] { ran += 10; });
    AutoFade::LoadLevel(w.engine, "FarmScene", 0.1f, 0.1f, kBlack);  // ignored too
    w.seconds(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(w.scenes(), (std::vector<std::string>{"StartScene"}));
    // The refused LoadLevel must not leave its target behind in the settings either.
    EXPECT_EQ(w.engine.settings().getString(StoredKeys::NEXT_LEVEL), "");
    const auto fades = w.events("fade");
    ASSERT_EQ(fades.size(), 2u);
    // A fade without a scene change has no target to name.
    EXPECT_TRUE(fades[0]["to"].is_null());
    // Only the fade in is checked, so the request frame does not matter and 0 will do.
    EXPECT_NEAR(fadeFrames(w, 0).in, 30, 1);
    EXPECT_FALSE(AutoFade::Fading(w.engine));
}

TEST(Transition, AMissingSceneIsLoggedAndTheCurrentOneStays) {
    TransitionWorld w;
    ASSERT_TRUE(w.engine.loadSceneNow("SettingsScene"));
    // The second name differs from a real scene only by a trailing space, so names have to match
    // exactly.
    for (const char* missing : {"NoSuchScene", "FarmScene "}) {
        AutoFade::LoadLevel(w.engine, missing, 0.2f, 0.2f, kWhite);
        w.seconds(1);
        // After a failed load the cover must lift and the transition must end, or the screen would
        // stay covered and later requests would be ignored.
        EXPECT_FALSE(AutoFade::Fading(w.engine));
        EXPECT_EQ(overlayColor(w.engine).a, 0);
    }
    EXPECT_EQ(w.engine.sceneName(), "SettingsScene");
    // A valid request afterwards proves that the failures did not block the way.
    AutoFade::LoadLevel(w.engine, "CreditsScene", 0.2f, 0.2f, kWhite);
    w.seconds(1);
    EXPECT_EQ(w.engine.sceneName(), "CreditsScene");
}

TEST(Transition, OnlyTheThreeGameScenesAreGameScenes) {
    TransitionWorld w;
    for (const char* scene : {"FarmScene", "FieldsScene", "BarnScene", "StartScene",
                              "SettingsScene", "CreditsScene", "SplashScene", "LoadingScreen"}) {
        ASSERT_TRUE(w.engine.loadSceneNow(scene));
        // The start, settings, credits and splash scenes also end in "Scene", so the suffix alone
        // does not make a game scene; the three names decide.
        EXPECT_EQ(AppInfo::isGameScene(w.engine),
                  std::string(scene).ends_with("Scene") &&
                      (std::string(scene) == "FarmScene" || std::string(scene) == "FieldsScene" ||
                       std::string(scene) == "BarnScene"))
            << scene;
    }
}

}  // namespace

namespace {

TEST(Transition, ARunWithoutASceneOpensOnTheSplash) {
    runner::RunnerOptions options;
    // Only a script is given, so the scene keeps its default; nullopt means that the arguments
    // were accepted.
    ASSERT_EQ(runner::parseArguments({"--script", "-"}, options), std::nullopt);
    EXPECT_EQ(options.scene, "SplashScene");
}

}  // namespace
