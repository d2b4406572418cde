#include "app/audio/GameSettings.h"

#include <algorithm>
#include <string>

#include "app/audio/StoredKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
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
bool GameSettings::settingMoreAppsButtonIsOn(engine::Engine& engine) {
    return stored(engine, StoredKeys::MORE_APPS_BUTTON_ENABLED) != StoredKeys::OFF;
}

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

float GameSettings::findReducedVolumePercentage() {
    const float max = findSoundsMaxVolume();
    return max > 0 ? findSoundsMinVolume() / max : 1.f;
}

float GameSettings::findCustomVolumeIfReduced(engine::Engine& engine, float volume) {
    return settingLimitIsOn(engine) ? volume * findReducedVolumePercentage() : volume;
}

float GameSettings::findCustomVolumeIfIncreased(engine::Engine& engine, float volume) {
    const float reduction = findReducedVolumePercentage();
    return settingLimitIsOn(engine) && reduction > 0 ? volume / reduction : volume;
}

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
