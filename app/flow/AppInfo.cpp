/*
 * Compares the loaded scene with a fixed list of names, which a further game scene has to join to
 * count.
 */
#include "app/flow/AppInfo.h"

#include "app/services/CommonUtils.h"

namespace Brightfold {

bool AppInfo::isGameScene(engine::Engine& engine) {
    return CommonUtils::isScene(engine, "FarmScene") ||
           CommonUtils::isScene(engine, "FieldsScene") || CommonUtils::isScene(engine, "BarnScene");
}

}  // namespace Brightfold
