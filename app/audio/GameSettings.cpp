/*
 * Turns the stored switches into volume levels, fades the music between them, and runs the three
 * buttons that flip them. The static functions keep nothing: they read the settings on each call,
 * so a written switch takes effect with the next question asked. A button press goes from
 * onMouseUp to the settings, then to the label and, for music or limit, to fadeMusic, which starts
 * fadeAudio on the music object. The handle of that fade is kept per engine, since any of the
 * buttons, or a later visit to the screen, may have to replace it.
 */
#include "app/audio/GameSettings.h"

#include <algorithm>
#include <string>

#include "app/audio/GameMusic.h"
#include "app/audio/StoredKeys.h"
#include "app/services/CommonUtils.h"
#include "app/text/TextLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

std::string stored(engine::Engine& engine, const char* key) {
    return engine.settings().getString(key);
}

// Both values of every level pair are equal, so the levels do not depend on the screen and are
// taken at the 4:3 end. Pass the screen's wide-screen scale here if a pair ever differs.
constexpr float kLevelScale = 0;

}  // namespace

// A scale outside 0 .. 1 is clamped, so the result stays between the two ends of the pair.
float GameSettings::ScreenLevel::at(float wideScreenScale) const {
    return engine::lerp(at4x3, at16x9, std::clamp(wideScreenScale, 0.f, 1.f));
}

bool GameSettings::settingMusicIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::IS_MUSIC_ON) == StoredKeys::ON;
}
bool GameSettings::settingSoundIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::IS_SOUND_ON) == StoredKeys::ON;
}
bool GameSettings::settingLimitIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::IS_LIMIT_ON) == StoredKeys::ON;
}
bool GameSettings::settingCameraZoomIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::CAMERA_ZOOM_ENABLED) == StoredKeys::ON;
}
// Compares against "off", unlike the switches above, so that a missing or unknown value counts as
// on.
bool GameSettings::settingMoreAppsButtonIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::MORE_APPS_BUTTON_ENABLED) != StoredKeys::OFF;
}

// Tells the level for the limit alone, 0.25 or 0.5, and does not look at whether music is on;
// callers check that themselves.
float GameSettings::findProperMusicVolume(engine::Engine& engine) {
    return settingLimitIsOn(engine) ? findMinVolume() : findMaxVolume();
}
float GameSettings::findMinVolume() { return MUSIC_MIN.at(kLevelScale); }
float GameSettings::findMaxVolume() { return MUSIC_MAX.at(kLevelScale); }
float GameSettings::findProperSoundsVolume(engine::Engine& engine) {
    return settingLimitIsOn(engine) ? findSoundsMinVolume() : findSoundsMaxVolume();
}
float GameSettings::findSoundsMinVolume() { return SOUNDS_MIN.at(kLevelScale); }
float GameSettings::findSoundsMaxVolume() { return SOUNDS_MAX.at(kLevelScale); }

// At present 0.5 / 1 = 0.5. A maximum of 0 gives 1, meaning no reduction, instead of a division by
// zero.
float GameSettings::findReducedVolumePercentage() {
    const float max = findSoundsMaxVolume();
    return max > 0 ? findSoundsMinVolume() / max : 1.f;
}

float GameSettings::findCustomVolumeIfReduced(engine::Engine& engine, float volume) {
    return settingLimitIsOn(engine) ? volume * findReducedVolumePercentage() : volume;
}

// With the limit on, 0.4 becomes 0.4 / 0.5 = 0.8, which findCustomVolumeIfReduced turns back into
// 0.4. The result is not clamped, so 0.8 would give 1.6.
float GameSettings::findCustomVolumeIfIncreased(engine::Engine& engine, float volume) {
    const float reduction = findReducedVolumePercentage();
    return settingLimitIsOn(engine) && reduction > 0 ? volume / reduction : volume;
}

// A volume of exactly 0 asks for the standard level and does not silence the source. With sounds
// and limit on, 0 gives 0.5 and 0.6 gives 0.3.
void GameSettings::setProperSoundsVolume(engine::AudioSource& source, float volume) {
    engine::Engine* e = source.engine();
    if (!e || !settingSoundIsOn(*e))
        source.volume = 0;
    else if (volume == 0)
        source.volume = findProperSoundsVolume(*e);
    else
        source.volume = findCustomVolumeIfReduced(*e, volume);
}

void GameSettings::setProperMusicVolume(engine::AudioSource& source) {
    engine::Engine* e = source.engine();
    source.volume = e && settingMusicIsOn(*e) ? findProperMusicVolume(*e) : 0.f;
}

// The object is held by reference-counted-style handle and never by raw pointer across a wait,
// since a scene change may destroy it between two steps.
engine::Routine GameSettings::fadeAudio(engine::Ref<engine::GameObject> music, float timer,
                                        float startVolume, float endVolume) {
    // Looked up again after every wait: the object may be gone by then.
    auto source = [&music]() -> engine::AudioSource* {
        engine::GameObject* o = music.get();
        return o ? o->getComponent<engine::AudioSource>() : nullptr;
    };
    engine::AudioSource* s = source();
    if (!s) co_return;
    // The clip is started before the first step, so the rise from silence is heard from its
    // beginning.
    if (endVolume > 0 && startVolume == 0) s->play();
    if (!(timer > 0)) {
        // The stepped loop below would never reach its end with no time to fade over.
        s->volume = endVolume;
        if (!(endVolume > 0)) s->stop();
        co_return;
    }
    const float step = 1 / timer;
    float i = 0;
    while (i <= 1) {
        // A frame time of 0 leaves the progress where it is, and the loop tries again after the
        // wait.
        const float frameTime = music->engine() ? music->engine()->deltaTime() : 0.f;
        i += step * frameTime;
        // Progress may overshoot, for example from 0.95 to 1.05; the clamp makes that last step
        // land exactly on endVolume.
        s->volume = engine::lerp(startVolume, endVolume, std::clamp(i, 0.f, 1.f));
        co_await engine::seconds(step * frameTime);
        // The pointer from before the wait must not be used again; with the source gone the fade
        // simply ends.
        if (!(s = source())) co_return;
    }
    // Reached only by a fade that ran to its end. A routine stopped earlier leaves the source
    // playing, which is what lets a new fade take over.
    if (!(endVolume > 0)) s->stop();
}

}  // namespace Brightfold

namespace Brightfold {

struct GameSettings::Toggle {
    const char* button;
    const char* key;
    const char* labelOn;
    const char* labelOff;
};

namespace {

// The first entry of each row must match the object's name in the scene exactly, as toggle() finds
// the row by it.
constexpr GameSettings::Toggle kToggles[] = {
    {"MusicButton", StoredKeys::IS_MUSIC_ON, "screen.settings.item.music.on",
     "screen.settings.item.music.off"},
    {"SoundButton", StoredKeys::IS_SOUND_ON, "screen.settings.item.sound.on",
     "screen.settings.item.sound.off"},
    {"LimitButton", StoredKeys::IS_LIMIT_ON, "screen.settings.item.maxvolume.on",
     "screen.settings.item.maxvolume.off"},
};

// The music fade a switch started, per engine, so the next switch can replace it.
struct MusicFade {
    explicit MusicFade(engine::Engine&) {}
    engine::Ref<engine::Component> owner;
    engine::RoutineHandle handle;
};

}  // namespace

// The row lives in a constant table, so the pointer stays valid. Null means the object is not one
// of the three buttons, and callers then do nothing with the switch.
const GameSettings::Toggle* GameSettings::toggle() const {
    for (const Toggle& t : kToggles)
        if (name() == t.button) return &t;
    return nullptr;
}

void GameSettings::start() {
    TextLocalization::LoadDeviceLanguageIfNone(*engine());
    textMesh = CommonUtils::findChildTextMesh(&gameObject());
    // The instance, not a copy that came with this scene and is on its way out.
    if (engine::Engine* e = engine()) {
        GameMusic* instance = GameMusic::GetInstance(*e);
        // Falls back to a search by name when no instance has claimed the slot, as in a scene run
        // without the start scene's music.
        gameMusic = instance ? &instance->gameObject() : e->find("GameMusic");
    }
    if (const Toggle* t = toggle()) showLabel(stored(*engine(), t->key) == StoredKeys::ON);
}

void GameSettings::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButtonOnTouch, true);
}

// The order matters: the old state and level are read first, then the switch is written, and only
// then is the new level asked for. The sound button stops after its label, as it has no running
// music to adjust.
void GameSettings::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButtonOnTouch, false);
    const Toggle* t = toggle();
    engine::Engine* e = engine();
    if (!t || !e) return;
    // Anything but "on" flips to "on", so a missing key is treated as off here too.
    const bool on = stored(*engine(), t->key) != StoredKeys::ON;
    // What the music does follows the switch as it was before the press.
    const bool musicOn = settingMusicIsOn(*engine());
    // Taken before the write, because the limit button changes what this returns. Switching the
    // limit on fades from 0.5 to the 0.25 read afterwards; switching music off fades from this
    // level to 0.
    const float level = findProperMusicVolume(*engine());
    e->settings().setString(t->key, on ? StoredKeys::ON : StoredKeys::OFF);
    showLabel(on);
    if (std::string_view(t->key) == StoredKeys::IS_MUSIC_ON)
        fadeMusic(on ? 0 : level, on ? level : 0);
    else if (std::string_view(t->key) == StoredKeys::IS_LIMIT_ON && musicOn)
        fadeMusic(level, findProperMusicVolume(*engine()));
}

void GameSettings::showLabel(bool on) {
    const Toggle* t = toggle();
    engine::TextMesh* label = textMesh.get();
    if (!t || !label) return;
    label->text = TextLocalization::GetText(*engine(), on ? t->labelOn : t->labelOff);
    if (engine::Engine* e = engine())
        e->trace().event("ui").str("obj", name()).str("text", label->text).end();
}

// Both ends are given by the caller; a start of 0 also makes fadeAudio play the clip again.
void GameSettings::fadeMusic(float from, float to) {
    engine::GameObject* music = gameMusic.get();
    engine::Engine* e = engine();
    if (!music || !e) return;
    MusicFade& fade = e->room<MusicFade>();
    // Two fades at once would both write the volume, and an old one going to 0 would stop the clip
    // under the new one. The routine is stopped through the component that started it; if that is
    // gone, the reference is null and there is nothing to stop.
    if (engine::Component* owner = fade.owner.get()) owner->stopRoutine(fade.handle);
    // Run on the persistent music object, so leaving the screen does not cut the fade short.
    engine::Component* runner = music->getComponent<GameMusic>();
    // A music object without a GameMusic component cannot run the fade, so this button does.
    if (!runner) runner = this;
    // Owner and handle are replaced together, as a handle is only of use with the component that
    // issued it.
    fade.owner = runner;
    fade.handle = runner->startRoutine(fadeAudio(gameMusic, MUSIC_FADE_TIME, from, to));
}

}  // namespace Brightfold
