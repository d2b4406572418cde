/*
 * Runs each scene change or covered action as one coroutine on a single AutoFade object per
 * engine. The static entry points find or create that object, set m_Fading and start transition(),
 * which raises the cover to full, does the work, lowers the cover and clears the flag. The scene
 * name travels through the NEXT_LEVEL setting: LoadLevel() writes it and transition() reads it
 * back at full cover.
 */
#include "app/flow/AutoFade.h"

#include <algorithm>

#include "app/audio/StoredKeys.h"
#include "app/flow/PlopSound.h"
#include "app/flow/UIScreenOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

// The transition object of one engine: the last AutoFade to wake.
struct AutoFadeInstance {
    explicit AutoFadeInstance(engine::Engine&) {}
    engine::Ref<AutoFade> fade;
};

// One frame's change of the cover level over a fade of `time` seconds; no time is a jump.
float step(float dt, float time) { return time > 0 ? dt / time : 1.f; }

std::string nextLevel(engine::Engine& e) { return e.settings().getString(StoredKeys::NEXT_LEVEL); }

}  // namespace

AutoFade& AutoFade::Instance(engine::Engine& e) {
    if (AutoFade* held = e.room<AutoFadeInstance>().fade.get()) return *held;
    return e.createObject("AutoFade").addComponent<AutoFade>();
}

void AutoFade::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    // The running transition belongs to this object, which therefore has to outlast the scene it
    // replaces.
    e->dontDestroyOnLoad(gameObject());
    e->room<AutoFadeInstance>().fade = this;
}

void AutoFade::LoadLevel(engine::Engine& e, std::string_view aLevelName, float aFadeOutTime,
                         float aFadeInTime, engine::Color aColor, bool aDisableLoadingScreen) {
    AutoFade& fade = Instance(e);
    // Tested before the setting is written; otherwise an ignored request would redirect the
    // running transition, which reads NEXT_LEVEL only later.
    if (fade.m_Fading) {
        engine::Log::info("AutoFade: a transition runs; the load of \"" + std::string(aLevelName) +
                          "\" is ignored");
        return;
    }
    fade.m_LevelName = std::string(aLevelName);
    e.settings().setString(StoredKeys::NEXT_LEVEL, fade.m_LevelName);
    // Set before the routine starts, because the routine first waits for the end of the frame and
    // a second request in that frame must already be refused.
    fade.m_Fading = true;
    fade.startRoutine(
        fade.transition(aFadeOutTime, aFadeInTime, aColor, {}, aDisableLoadingScreen));
}

void AutoFade::ShowFade(engine::Engine& e, float aFadeOutTime, float aFadeInTime,
                        engine::Color aColor, std::function<void()> alternativeAction) {
    AutoFade& fade = Instance(e);
    if (fade.m_Fading) return;
    fade.m_LevelName.clear();
    fade.m_Fading = true;
    fade.startRoutine(
        fade.transition(aFadeOutTime, aFadeInTime, aColor, std::move(alternativeAction), false));
}

// Only looks: unlike Instance(), it creates no object when there is none.
bool AutoFade::Fading(engine::Engine& e) {
    AutoFade* held = e.room<AutoFadeInstance>().fade.get();
    return held && held->m_Fading;
}

bool AutoFade::usesLoadingScreen(std::string_view level, bool disableLoadingScreen) const {
    return !disableLoadingScreen &&
           std::find(loadingScreenLevels.begin(), loadingScreenLevels.end(), level) !=
               loadingScreenLevels.end();
}

void AutoFade::draw(engine::Color color, float t) const {
    if (UIScreenOverlay* overlay = UIScreenOverlay::I(*engine()))
        overlay->Draw(engine::Color{color.r, color.g, color.b, t});
}

void AutoFade::traceCover(float alpha) const {
    // A ShowFade has no target scene, so its empty name is traced as null.
    const std::string* to = m_LevelName.empty() ? nullptr : &m_LevelName;
    engine()->trace().event("fade").strOrNull("to", to).num("alpha", alpha).end();
}

engine::Routine AutoFade::transition(float fadeOutTime, float fadeInTime, engine::Color color,
                                     std::function<void()> alternativeAction,
                                     bool disableLoadingScreen) {
    engine::Engine& e = *engine();
    float t = 0;
    co_await engine::endOfFrame();
    for (;;) {
        // With a fade of 0.5 s and frames of 0.1 s, t grows by 0.2 a frame and is full after about
        // five. The clamp keeps a long frame from overshooting, and a time of 0 fills it at once.
        t = std::clamp(t + step(e.deltaTime(), fadeOutTime), 0.f, 1.f);
        draw(color, t);
        // Tested after drawing, so the opaque cover has been drawn before any work begins.
        if (t >= 1) break;
        co_await engine::endOfFrame();
    }
    traceCover(1);
    co_await engine::endOfFrame();

    if (alternativeAction) {
        alternativeAction();
    } else if (!e.resources().locate("scenes/" + nextLevel(e))) {
        // Checked before the loading screen replaces the current scene, which then stays.
        engine::Log::error("AutoFade: there is no scene \"" + nextLevel(e) +
                           "\"; the current scene stays");
    } else if (usesLoadingScreen(nextLevel(e), disableLoadingScreen)) {
        // Awaited, so uncovering starts only after both loads inside it have been made.
        co_await loadThroughLoadingScreen(nextLevel(e));
    } else {
        e.loadScene(nextLevel(e));
        co_await engine::nextFrame();
    }
    // The arriving scene stops the loading screen's loop; one without a music switch (the start
    // menu) must not leave it playing.
    if (PlopSound* plop = PlopSound::Instance(e)) plop->Stop();

    // The mirror of the first loop: the last pass draws at 0, which leaves the cover fully clear.
    while (t > 0) {
        co_await engine::endOfFrame();
        t = std::clamp(t - step(e.deltaTime(), fadeInTime), 0.f, 1.f);
        draw(color, t);
    }
    traceCover(0);
    // Cleared last, so new requests are refused until the cover is gone.
    m_Fading = false;
}

// Takes the name by value: the copy lives in the coroutine and stays valid across its waits.
engine::Routine AutoFade::loadThroughLoadingScreen(std::string level) {
    engine::Engine& e = *engine();
    engine::Log::info("LOADING LOADING SCREEN");
    e.loadScene(LOADING_SCREEN);
    // Gives the loading screen a frame to arrive before its sound object is looked up by name. If
    // that object is absent, the load goes on without the sound.
    co_await engine::nextFrame();
    engine::Log::info("LOOKING FOR PLOPP ");
    if (engine::GameObject* plop = e.find(PlopSound::OBJECT_NAME))
        if (PlopSound* sound = plop->getComponent<PlopSound>()) sound->Play();
    e.loadScene(level);
    co_await engine::nextFrame();
}

}  // namespace Brightfold
