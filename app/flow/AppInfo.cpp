#include "app/flow/AppInfo.h"

#include "app/services/CommonUtils.h"

namespace Brightfold {

bool AppInfo::isGameScene() {
    return CommonUtils::isScene("FarmScene") || CommonUtils::isScene("FieldsScene") ||
           CommonUtils::isScene("BarnScene");
}

}  // namespace Brightfold
