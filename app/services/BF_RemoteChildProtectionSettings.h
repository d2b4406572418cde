#pragma once
// The maker's child-protection settings, app-wide: the stored copy at once, a fresh copy once
// per run when a connection exists. The parental gate reads SettingsVO() each time it shows.
#include <string>

#include "app/services/BF_ChildProtectionSettingsVO.h"
#include "app/services/BF_RemoteSettingsLoader.h"
#include "app/services/BrightSingletonLazy.h"

namespace Brightfold {

class BF_RemoteChildProtectionSettings
    : public BrightSingletonLazy<BF_RemoteChildProtectionSettings> {
public:
    static const char* TypeName() { return "BF_RemoteChildProtectionSettings"; }
    static constexpr const char* PATH = "/childprotection/childprotection.php";
    static constexpr const char* STORED_SETTINGS_KEY = "cached_childprotection_settings_json";
    // The endpoint on the app-configuration host ("app_config"), beside the general settings.
    static std::string URL(engine::Engine& engine);

    const BF_ChildProtectionSettingsVO& SettingsVO() const { return settingsVO; }
    void UpdateSettings(const std::string& updatedJson);

    BF_RemoteSettingsLoader settingsLoader;

    void AwakeSingleton() override;

private:
    BF_ChildProtectionSettingsVO settingsVO;
};

}  // namespace Brightfold
