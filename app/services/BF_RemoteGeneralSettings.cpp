#include "app/services/BF_RemoteGeneralSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"

namespace Brightfold {

std::string BF_RemoteGeneralSettings::URL() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->room<engine::ServiceHosts>().address("app_config") + PATH : std::string();
}

void BF_RemoteGeneralSettings::AwakeSingleton() {
    settingsLoader =
        BF_RemoteSettingsLoader(URL(), STORED_SETTINGS_KEY, &BF_GeneralSettingsVO::Check);
    UpdateSettings(settingsLoader.CachedSettingsJSON(*engine()));
    settingsLoader.LoadJson(*this, [this](const std::string& json) { UpdateSettings(json); });
}

void BF_RemoteGeneralSettings::UpdateSettings(const std::string& updatedJson) {
    settingsVO = BF_GeneralSettingsVO::CreateSettingsVOFromJson(updatedJson);
    engine::Log::info("Remote settings: " + settingsVO.ToString());
    OnUpdateSettings.invoke(settingsVO);
}

}  // namespace Brightfold
