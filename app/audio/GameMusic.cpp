/*
 * Owns the one music source of a run and changes what it plays. awake claims the per-engine slot,
 * settles the switches and builds the source; start then plays it if music is on. Later changes
 * run as routines on this object and leave the volume steps to GameSettings::fadeAudio. lateUpdate
 * watches the source and reports what the other methods and the settings screen did to it.
 */
#include "app/audio/GameMusic.h"

#include "app/audio/GameSettings.h"
#include "app/audio/StoredKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

// The slot lives in the engine and not in a static, so two engines in one process each have their
// own instance.
engine::Ref<GameMusic>& instance(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<GameMusic>>().instance;
}

// Only the music choice outlasts a restart; sound and limit are overwritten each time the instance
// wakes.
void applyStartupSwitches(engine::SettingsStore& settings) {
    if (settings.getString(StoredKeys::IS_MUSIC_ON).empty())
        settings.setString(StoredKeys::IS_MUSIC_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_SOUND_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_LIMIT_ON, StoredKeys::OFF);
}

}  // namespace

GameMusic* GameMusic::GetInstance(engine::Engine& engine) { return instance(engine).get(); }

void GameMusic::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    engine::Ref<GameMusic>& held = instance(*e);
    // A duplicate must leave before the switches are touched, or loading its scene again would
    // reset sound and limit in the middle of a run.
    if (held && held != this) {
        e->destroy(gameObject());
        return;
    }
    held = this;
    e->dontDestroyOnLoad(gameObject());
    // Has to come before the volume is set below, which reads these switches. On a first run music
    // becomes on and the limit off, giving 0.5; with the key still missing the volume would be 0.
    applyStartupSwitches(e->settings());
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = std::string(MUSIC_PATH) + MUSIC_START_SCENE;
    source.loop = true;
    GameSettings::setProperMusicVolume(source);
    audioSource = &source;
}

// The null test covers an object whose awake returned before it made a source.
void GameMusic::start() {
    if (audioSource && GameSettings::settingMusicIsOn(*engine())) audioSource->play();
}

void GameMusic::turnOnMusic(const std::string&) {
    if (!GameSettings::settingMusicIsOn(*engine())) return;
    startRoutine(GameSettings::fadeAudio(engine::Ref<engine::GameObject>(gameObject()),
                                         TURN_ON_FADE, 0,
                                         GameSettings::findProperMusicVolume(*engine())));
}

void GameMusic::switchTheme(const std::string& clip, float fade) {
    startRoutine(crossFade(clip, fade));
}

// The clip name is taken by value because the routine goes on after its caller has returned.
engine::Routine GameMusic::crossFade(std::string clip, float fade) {
    const engine::Ref<engine::GameObject> self(gameObject());
    const engine::RoutineHandle out = startRoutine(
        GameSettings::fadeAudio(self, fade, GameSettings::findProperMusicVolume(*engine()), 0));
    // For a fade of 0.5 this waits 0.6 s, and the theme changes then whether or not the fade-out
    // has finished.
    co_await engine::seconds(fade + 0.1f);
    // A fade still running would stop the new theme when it ends.
    stopRoutine(out);
    if (!audioSource) co_return;
    audioSource->clip = std::string(MUSIC_PATH) + clip;
    audioSource->loop = true;
    audioSource->play();
    // The level is read again here, so a limit switched during the fade-out counts for the new
    // theme.
    co_await GameSettings::fadeAudio(self, fade, 0, GameSettings::findProperMusicVolume(*engine()));
}

void GameMusic::lateUpdate() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    const std::string clip = s->isPlaying() ? s->clip : std::string();
    // The traced volume begins at -1, below any level used for music, so the first pass with a
    // source always writes an event.
    if (clip == tracedClip_ && s->volume == tracedVolume_) return;
    tracedClip_ = clip;
    tracedVolume_ = s->volume;
    engine()
        ->trace()
        .event("music")
        .strOrNull("clip", clip.empty() ? nullptr : &clip)
        .num("volume", s->volume)
        .end();
}

}  // namespace Brightfold
