/*
 * Ties component names to their classes in the registry.
 */
#include "app/services/ServicesComponents.h"

#include "app/services/BF_Analytics.h"
#include "app/services/BF_Connectivity.h"
#include "app/services/BF_HelperToCommonUtilsAdapter.h"
#include "app/services/BF_RemoteChildProtectionSettings.h"
#include "app/services/BF_RemoteGeneralSettings.h"
#include "app/services/ConnectivityTest.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

// The quoted names are the keys that scenes and templates use, so renaming one here breaks data
// that still uses the old name. The three singletonType fields go through the readField overload
// for SingletonType, which takes a number or a name.
void registerServicesComponents(engine::ComponentRegistry& r) {
    r.add<BF_Connectivity>("BF_Connectivity")
        .field("singletonType", &BF_Connectivity::singletonType);
    r.add<BF_RemoteGeneralSettings>("BF_RemoteGeneralSettings")
        .field("singletonType", &BF_RemoteGeneralSettings::singletonType);
    r.add<BF_RemoteChildProtectionSettings>("BF_RemoteChildProtectionSettings")
        .field("singletonType", &BF_RemoteChildProtectionSettings::singletonType);
    r.add<BF_HelperToCommonUtilsAdapter>("BF_HelperToCommonUtilsAdapter");
    r.add<BF_Analytics>("BF_Analytics");
    r.add<ConnectivityTest>("ConnectivityTest");
}

}  // namespace Brightfold
