#include "app/AppComponents.h"

#include "app/audio/SoundComponents.h"
#include "app/camera/CameraComponents.h"
#include "app/core/CoreComponents.h"
#include "app/devtools/DevtoolsComponents.h"
#include "app/flow/FlowComponents.h"
#include "app/services/ServicesComponents.h"
#include "app/text/TextComponents.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

// In the order of the app's folders; the behaviours (farm, fields, barn, daynight), flow,
// guidance, protection and promotion each add their line where they stand in that order.
void registerAppComponents(engine::ComponentRegistry& registry) {
    registerCoreComponents(registry);
    registerCameraComponents(registry);
    registerFlowComponents(registry);
    registerSoundComponents(registry);
    registerTextComponents(registry);
    registerServicesComponents(registry);
    registerDevtoolsComponents(registry);
    registry.requireNoFaults();
}

}  // namespace Brightfold
