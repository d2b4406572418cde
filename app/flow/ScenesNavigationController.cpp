/*
 * Turns button releases and the back key into scene changes. A release stores the current scene,
 * reports the exit and then lets act choose by object name: first the destination table, then the
 * few special buttons. goBack reads the stored scene instead. Both routes end in loadScene, which
 * gives them the same fade times.
 */
#include "app/flow/ScenesNavigationController.h"

#include <array>
#include <string>

#include "app/audio/GameSettings.h"
#include "app/flow/AutoFade.h"
#include "app/flow/ParentalGateSeam.h"
#include "app/services/BFEngineAnalytics.h"
#include "app/services/CommonUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};

struct NamedDestination {
    std::string_view button;
    ScenesNavigationController::Destination destination;
};

// Searched from the top with an exact match, so a button renamed in its scene no longer finds its
// entry. The views point at string literals and stay valid in the copies handed out.
constexpr std::array kDestinations{
    NamedDestination{"Scene1ThumbButton", {"FarmScene", CommonUtils::WHITE_COLOR, true}},
    NamedDestination{"Scene2ThumbButton", {"FieldsScene", CommonUtils::WHITE_COLOR, true}},
    NamedDestination{"Scene3ThumbButton", {"BarnScene", CommonUtils::WHITE_COLOR, true}},
    NamedDestination{"HomeButtonSprite", {"StartScene", CommonUtils::WHITE_COLOR}},
    NamedDestination{"CloseButtonSprite", {"StartScene", CommonUtils::WHITE_COLOR}},
    NamedDestination{"SettingsButton", {"SettingsScene", CommonUtils::WHITE_COLOR}},
    NamedDestination{"CreditsButton", {"CreditsScene", kBlack}},
    NamedDestination{"GoBackToStartScene", {"StartScene", kBlack}},
};

}  // namespace

std::optional<ScenesNavigationController::Destination> ScenesNavigationController::destinationFor(
    std::string_view buttonName) {
    for (const NamedDestination& d : kDestinations)
        if (d.button == buttonName) return d.destination;
    return std::nullopt;
}

void ScenesNavigationController::goBack(engine::Engine& engine) {
    const std::string previous = engine.settings().getString("previousScene");
    // Going from FarmScene to FieldsScene stores FarmScene, so the first back press returns there.
    // Stored and loaded scene are then equal, and the next press leads to StartScene.
    const bool home = previous.empty() || previous == engine.sceneName();
    // The chosen name is a temporary string that lives only until this call returns.
    loadScene(engine, home ? "StartScene" : previous, CommonUtils::WHITE_COLOR);
}

void ScenesNavigationController::loadScene(engine::Engine& engine, std::string_view scene,
                                           engine::Color color) {
    AutoFade::LoadLevel(engine, scene, ANIMATION_TIME, ANIMATION_TIME, color);
}

void ScenesNavigationController::start() {
    // Must be read before any press shrinks the button, since the release passes it on as the size
    // to restore.
    restScale_ = transform().localScale();
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = PRESS_SOUND;
    sound = &source;
}

void ScenesNavigationController::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButtonOnTouch, true);
    if (engine::AudioSource* s = sound.get()) {
        GameSettings::setProperSoundsVolume(*s, 0);
        s->play();
    }
}

void ScenesNavigationController::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButtonOnTouch, false, restScale_);
    // Rating leads to a web page, not to another scene, so it is neither stored as a way back nor
    // reported as an exit.
    if (name() != "RateAppButton") {
        const std::string scene = engine()->sceneName();
        engine()->settings().setString("previousScene", scene);
        BFEngineAnalytics::tagSceneExit(*engine(), scene);
    }
    act();
}

void ScenesNavigationController::act() {
    engine::Engine& e = *engine();
    if (auto d = destinationFor(name())) {
        // Scene1ThumbButton released in FarmScene loads nothing. HomeButtonSprite lacks the flag,
        // so it calls loadScene even from StartScene.
        if (!(d->skipWhenLoaded && e.sceneName() == d->scene)) loadScene(e, d->scene, d->color);
    } else if (name() == "HelpButton") {
        // The help page's own button (behind the gate) is not built yet.
        ParentalGateSeam::show(e, "Help", {}, {});
    } else if (name() == "RateAppButton") {
        rateApp();
    } else if (name() == "GameExitButton") {
        e.quit();
    }
}

void ScenesNavigationController::rateApp() {
    engine::Engine& e = *engine();
    // The callbacks capture the engine and not this, so they do not depend on the button still
    // existing when they are called.
    ParentalGateSeam::show(
        e, "Review",
        [&e] {
            e.room<engine::Browser>().openURL(CommonUtils::resolveAppStoreReviewLink(e));
            BFEngineAnalytics::tagReview(e, BFEngineAnalytics::BF_CP_SUCCESS);
        },
        [&e] { BFEngineAnalytics::tagReview(e, BFEngineAnalytics::BF_CP_FAILURE); });
}

}  // namespace Brightfold
