#include "app/audio/GameSettings.h"

#include <algorithm>
#include <string>

#include "app/audio/StoredKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

// A missing engine reads like a missing key.
std::string stored(const char* key) {
    engine::Engine* e = engine::Engine::current();
    return e ? e->settings().getString(key) : std::string();
}

// Both values of every level pair are equal, so the levels do not depend on the screen and are
// taken at the 4:3 end. Pass the screen's wide-screen scale here if a pair ever differs.
constexpr float kLevelScale = 0;

}  // namespace

float GameSettings::ScreenLevel::at(float wideScreenScale) const {
    return engine::lerp(at4x3, at16x9, std::clamp(wideScreenScale, 0.f, 1.f));
}

bool GameSettings::settingMusicIsOn() { return stored(StoredKeys::IS_MUSIC_ON) == StoredKeys::ON; }
bool GameSettings::settingSoundIsOn() { return stored(StoredKeys::IS_SOUND_ON) == StoredKeys::ON; }
bool GameSettings::settingLimitIsOn() { return stored(StoredKeys::IS_LIMIT_ON) == StoredKeys::ON; }
bool GameSettings::settingCameraZoomIsOn() {
    return stored(StoredKeys::CAMERA_ZOOM_ENABLED) == StoredKeys::ON;
}
bool GameSettings::settingMoreAppsButtonIsOn() {
    return stored(StoredKeys::MORE_APPS_BUTTON_ENABLED) != StoredKeys::OFF;
}

float GameSettings::findProperMusicVolume() {
    return settingLimitIsOn() ? findMinVolume() : findMaxVolume();
}
float GameSettings::findMinVolume() { return MUSIC_MIN.at(kLevelScale); }
float GameSettings::findMaxVolume() { return MUSIC_MAX.at(kLevelScale); }
float GameSettings::findProperSoundsVolume() {
    return settingLimitIsOn() ? findSoundsMinVolume() : findSoundsMaxVolume();
}
float GameSettings::findSoundsMinVolume() { return SOUNDS_MIN.at(kLevelScale); }
float GameSettings::findSoundsMaxVolume() { return SOUNDS_MAX.at(kLevelScale); }

float GameSettings::findReducedVolumePercentage() {
    const float max = findSoundsMaxVolume();
    return max > 0 ? findSoundsMinVolume() / max : 1.f;
}

float GameSettings::findCustomVolumeIfReduced(float volume) {
    return settingLimitIsOn() ? volume * findReducedVolumePercentage() : volume;
}

float GameSettings::findCustomVolumeIfIncreased(float volume) {
    const float reduction = findReducedVolumePercentage();
    return settingLimitIsOn() && reduction > 0 ? volume / reduction : volume;
}

void GameSettings::setProperSoundsVolume(engine::AudioSource& source, float volume) {
    if (!settingSoundIsOn())
        source.volume = 0;
    else if (volume == 0)
        source.volume = findProperSoundsVolume();
    else
        source.volume = findCustomVolumeIfReduced(volume);
}

void GameSettings::setProperMusicVolume(engine::AudioSource& source) {
    source.volume = settingMusicIsOn() ? findProperMusicVolume() : 0.f;
}

engine::Routine GameSettings::fadeAudio(engine::Ref<engine::GameObject> music, float timer,
                                        float startVolume, float endVolume) {
    // Looked up again after every wait: the object may be gone by then.
    auto source = [&music]() -> engine::AudioSource* {
        engine::GameObject* o = music.get();
        return o ? o->getComponent<engine::AudioSource>() : nullptr;
    };
    engine::AudioSource* s = source();
    if (!s) co_return;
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
        const float frameTime = music->engine() ? music->engine()->deltaTime() : 0.f;
        i += step * frameTime;
        s->volume = engine::lerp(startVolume, endVolume, std::clamp(i, 0.f, 1.f));
        co_await engine::seconds(step * frameTime);
        if (!(s = source())) co_return;
    }
    if (!(endVolume > 0)) s->stop();
}

}  // namespace Brightfold
