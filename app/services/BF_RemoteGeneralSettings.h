#pragma once
// The maker's general remote settings, app-wide: the stored copy applies the moment the
// singleton exists, a fresh copy once per run when a connection exists.
//
//   if (BF_RemoteGeneralSettings::I(engine)->SettingsVO().crosspromo_enabled) ...
#include <string>

#include "app/core/EventList.h"
#include "app/services/BF_GeneralSettingsVO.h"
#include "app/services/BF_RemoteSettingsLoader.h"
#include "app/services/BrightSingletonLazy.h"

namespace Brightfold {

class BF_RemoteGeneralSettings : public BrightSingletonLazy<BF_RemoteGeneralSettings> {
public:
    static const char* TypeName() { return "BF_RemoteGeneralSettings"; }
    static constexpr const char* PATH = "/app-config/config.php";
    static constexpr const char* STORED_SETTINGS_KEY = "cached_remote_settings_json";
    // The endpoint on the "app_config" host.
    static std::string URL(engine::Engine& engine);

    const BF_GeneralSettingsVO& SettingsVO() const { return settingsVO; }
    EventList<const BF_GeneralSettingsVO&> OnUpdateSettings;
    void UpdateSettings(const std::string& updatedJson);

    BF_RemoteSettingsLoader settingsLoader;

    void AwakeSingleton() override;

private:
    BF_GeneralSettingsVO settingsVO;
};

}  // namespace Brightfold
