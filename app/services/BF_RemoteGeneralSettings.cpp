/*
 * Keeps the general settings current: the stored copy and a later download both go through
 * UpdateSettings(), which replaces the values, logs them and tells the listeners.
 */
#include "app/services/BF_RemoteGeneralSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"

namespace Brightfold {

std::string BF_RemoteGeneralSettings::URL(engine::Engine& engine) {
    return engine.room<engine::ServiceHosts>().address("app_config") + PATH;
}

void BF_RemoteGeneralSettings::AwakeSingleton() {
    engine::Engine& e = *engine();  // a singleton wakes only inside an engine
    settingsLoader =
        BF_RemoteSettingsLoader(URL(e), STORED_SETTINGS_KEY, &BF_GeneralSettingsVO::Check);
    // This already fires OnUpdateSettings, so whoever connects after waking has missed it and must
    // read SettingsVO() for the current values.
    UpdateSettings(settingsLoader.CachedSettingsJSON(e));
    settingsLoader.LoadJson(*this, [this](const std::string& json) { UpdateSettings(json); });
}

void BF_RemoteGeneralSettings::UpdateSettings(const std::string& updatedJson) {
    settingsVO = BF_GeneralSettingsVO::CreateSettingsVOFromJson(updatedJson);
    engine::Log::info("Remote settings: " + settingsVO.ToString());
    OnUpdateSettings.invoke(settingsVO);
}

}  // namespace Brightfold
