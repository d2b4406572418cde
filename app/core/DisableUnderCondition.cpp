#include "app/core/DisableUnderCondition.h"

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Brightfold {

void DisableUnderCondition::awake() {
    // This build is the Android one; the other flags belong to other platforms' builds.
    engine::Engine* e = engine();
    if (ANDROID && e && CommonUtils::isAndroid(*e)) gameObject().setActive(false);
}

}  // namespace Brightfold
