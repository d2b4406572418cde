/*
 * Keeps the child-protection values current: waking builds the loader, fills the values from the
 * stored copy, then asks for a download that ends in UpdateSettings().
 */
#include "app/services/BF_RemoteChildProtectionSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"

namespace Brightfold {

std::string BF_RemoteChildProtectionSettings::URL(engine::Engine& engine) {
    return engine.room<engine::ServiceHosts>().address("app_config") + PATH;
}

void BF_RemoteChildProtectionSettings::AwakeSingleton() {
    engine::Engine& e = *engine();  // a singleton wakes only inside an engine
    // Assignment gives the loader a new Core, so it must come before LoadJson(), whose waiting
    // action holds only a weak pointer to the Core of that moment.
    settingsLoader =
        BF_RemoteSettingsLoader(URL(e), STORED_SETTINGS_KEY, &BF_ChildProtectionSettingsVO::Check);
    settingsVO = BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(
        settingsLoader.CachedSettingsJSON(e));
    settingsLoader.LoadJson(*this, [this](const std::string& json) { UpdateSettings(json); });
}

void BF_RemoteChildProtectionSettings::UpdateSettings(const std::string& updatedJson) {
    settingsVO = BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(updatedJson);
    engine::Log::info("Child protection: " + settingsVO.ToString());
}

}  // namespace Brightfold
