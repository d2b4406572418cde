#include "app/flow/StartButtonController.h"

#include <string>

#include "app/audio/GameSettings.h"
#include "app/services/CommonUtils.h"
#include "app/text/TextLocalization.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/RateBox.h"
#include "engine/render/Animator.h"

namespace Brightfold {

namespace {

struct StartMenuState {
    explicit StartMenuState(engine::Engine&) {}
    bool isUp = false;
    // The frame whose back key a controller answered: the other one leaves it alone, so one
    // press never both closes the choice and quits.
    uint64_t backKeyFrame = UINT64_MAX;
};

// The parental gate and the more-apps view hold the back key back while they show; neither
// exists in the app yet, so nothing holds it.
bool overlayHoldsBackKey() { return false; }

void playGeneralSound(engine::GameObject& object, std::string_view name) {
    if (!GameSettings::settingSoundIsOn(*object.engine())) return;
    auto* source = object.getComponent<engine::AudioSource>();
    if (!source) {
        source = &object.addComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    GameSettings::setProperSoundsVolume(*source, 0);
    source->clip =
        std::string("Sounds/") + StartButtonController::SOUND_FOLDER + "/" + std::string(name);
    source->loop = false;
    source->play();
}

void setAnimatorBool(engine::Engine& engine, const char* object, const char* name, bool value) {
    engine::GameObject* o = engine.find(object);
    auto* animator = o ? o->getComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Log::warning(std::string("Start menu: no animator on \"") + object + "\"");
        return;
    }
    animator->setBool(name, value);
}

}  // namespace

bool StartButtonController::isUp(engine::Engine& engine) {
    return engine.room<StartMenuState>().isUp;
}

void StartButtonController::start() {
    engine::Engine* e = engine();
    if (!e) return;
    forParents = e->find("HelpButton");
    // The start menu has no exit button.
    if (engine::GameObject* exit = e->find("GameExitButton")) e->destroy(*exit);
    if (moveOut) {
        askForRating();
        e->room<StartMenuState>().isUp = false;
    }
}

// Asked once per visit, by the start button only, so the platform sees one request.
void StartButtonController::askForRating() {
    TextLocalization::LoadDeviceLanguageIfNone(*engine());
    const std::string title = TextLocalization::GetText(*engine(), "app.title");
    engine::RateBox::show(*engine(), title,
                          TextLocalization::GetText(*engine(), "screen.rateapp.message", {title}),
                          {TextLocalization::GetText(*engine(), "screen.rateapp.rate_button"),
                           TextLocalization::GetText(*engine(), "screen.rateapp.delay_button"),
                           TextLocalization::GetText(*engine(), "screen.rateapp.cancel_button")});
}

void StartButtonController::update() {
    engine::Engine* e = engine();
    if (!e || !e->input().keyDown(engine::Key::Back) || overlayHoldsBackKey()) return;
    StartMenuState& menu = e->room<StartMenuState>();
    if (menu.backKeyFrame == e->frameCount()) return;
    if (menu.isUp == moveOut) return;  // open: the back button's key; closed: the start button's
    menu.backKeyFrame = e->frameCount();
    if (menu.isUp)
        startSceneNavigation();
    else
        ExitGame();
}

void StartButtonController::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), true, true);
    playGeneralSound(gameObject(), PRESS_SOUND);
}

void StartButtonController::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), true, false);
    startSceneNavigation();
}

void StartButtonController::startSceneNavigation() {
    engine::Engine* e = engine();
    if (!e) return;
    menuAnimation();
    e->room<StartMenuState>().isUp = moveOut;
}

void StartButtonController::menuAnimation() {
    engine::Engine& e = *engine();
    if (engine::GameObject* help = forParents.get())
        playGeneralSound(*help, moveOut ? "whoosh_2" : "whoosh_5");
    setAnimatorBool(e, "ScreenDesign", "moveOut", moveOut);
    setAnimatorBool(e, "ScreenDesignSkyAndClouds", "moveIn", moveOut);
}

void StartButtonController::ExitGame() {
    if (engine::Engine* e = engine()) e->quit();
}

void StartButtonController::delayActionFor(std::function<void()> action, float delay) {
    invoke(std::move(action), delay);
}

}  // namespace Brightfold
