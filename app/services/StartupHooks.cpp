/*
 * Prepares the app-wide services in a fixed order: analytics folder, adapter, connectivity
 * monitor, then the two remote settings.
 */
#include "app/services/StartupHooks.h"

#include "app/services/BF_Connectivity.h"
#include "app/services/BF_HelperToCommonUtilsAdapter.h"
#include "app/services/BF_RemoteChildProtectionSettings.h"
#include "app/services/BF_RemoteGeneralSettings.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

void runStartupHooks(engine::Engine& engine) {
    const auto& settingsFile = engine.settings().path();
    // With no settings path the analytics folder is left as it was; otherwise
    // "/data/app/settings.json" gives "/data/app".
    if (!settingsFile.empty())
        engine.room<engine::Analytics>().setDataFolder(settingsFile.parent_path());
    // The adapter first: the settings' downloads reach the monitor through it.
    BF_HelperToCommonUtilsAdapter::SelfInit(engine);
    BF_Connectivity::I(engine);
    BF_RemoteGeneralSettings::I(engine);
    BF_RemoteChildProtectionSettings::I(engine);
}

}  // namespace Brightfold
