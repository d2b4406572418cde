#include "app/core/DisableUnderCondition.h"

#include "app/services/CommonUtils.h"
#include "engine/core/GameObject.h"

namespace Brightfold {

void DisableUnderCondition::awake() {
    // This build is the Android one; the other flags belong to other platforms' builds.
    if (ANDROID && CommonUtils::isAndroid()) gameObject().setActive(false);
}

}  // namespace Brightfold
