#pragma once
// Every key the app keeps in the engine's stored settings, with the values and defaults its
// readers agree on. Switches hold "on" or "off"; a key never written reads as missing.
#include <string>
#include <string_view>

namespace Brightfold {

class StoredKeys {
public:
    static constexpr const char* ON = "on";
    static constexpr const char* OFF = "off";

    // Switches. Missing music reads as off (the music object writes "on" at start-up when the
    // key is missing or empty); missing camera zoom as off; missing more-apps button as on.
    static constexpr const char* IS_MUSIC_ON = "isMusicOn";
    static constexpr const char* IS_SOUND_ON = "isSoundOn";  // "on" at every start-up
    static constexpr const char* IS_LIMIT_ON = "isLimitOn";  // "off" at every start-up
    static constexpr const char* CAMERA_ZOOM_ENABLED = "camera_zoom_enabled";
    static constexpr const char* MORE_APPS_BUTTON_ENABLED = "more_apps_button_enabled";

    // Scene names.
    static constexpr const char* PREVIOUS_SCENE = "previousScene";  // START_SCENE at start-up
    static constexpr const char* START_SCENE = "StartScene";
    static constexpr const char* NEXT_LEVEL = "nextLevel";  // missing reads as empty

    // Ints.
    static constexpr const char* FIRST_ADVICE_WAS_SHOWN = "first.advice.was.shown";  // 0 or 1
    static constexpr const char* FARMER_TUTORIAL = "farmerTutorial";  // 0 .. 3 (3: finished)
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";        // decibels
    static constexpr const char* SOUND_VOLUME = "SoundVolume";        // decibels
    static constexpr int VOLUME_DEFAULT_DB = -8;                      // both volumes when missing
    static constexpr int MUSIC_ON_DB = -8;
    static constexpr int SOUND_ON_DB = 0;
    static constexpr int MUTED_DB = -80;
    static constexpr const char* FIRST_TIME_LAUNCHED = "FIRST_TIME_LAUNCHED";
    static constexpr int FIRST_TIME_LAUNCHED_DEFAULT = 1;  // missing: the first run

    // Cached remote documents.
    static constexpr const char* CACHED_CONFIG_JSON = "cached_config_json";
    static constexpr const char* CACHED_CONFIG_EXPIRATION_DATE = "cached_config_expiration_date";
    static constexpr const char* CACHED_REMOTE_SETTINGS_JSON = "cached_remote_settings_json";
    static constexpr const char* CACHED_CHILDPROTECTION_SETTINGS_JSON =
        "cached_childprotection_settings_json";
    static constexpr const char* EMPTY_JSON_DEFAULT = "{}";  // both settings documents

    // Per promoted app, the prefix followed by the app's scheme.
    static constexpr const char* CURRENT_APP_IMPRESSION_COUNT_PREFIX =
        "current_app_impression_count_";                                                   // int, 0
    static constexpr const char* APP_COOLDOWN_END_DATE_PREFIX = "app_cooldown_end_date_";  // date
    static std::string impressionCountKey(std::string_view scheme) {
        return CURRENT_APP_IMPRESSION_COUNT_PREFIX + std::string(scheme);
    }
    static std::string cooldownEndDateKey(std::string_view scheme) {
        return APP_COOLDOWN_END_DATE_PREFIX + std::string(scheme);
    }
};

}  // namespace Brightfold
