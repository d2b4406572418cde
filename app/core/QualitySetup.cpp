#include "app/core/QualitySetup.h"

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteToolkit.h"

namespace Brightfold {

void QualitySetup::awake() {
    if (CommonUtils::isHighResolutionDevice()) {
        engine::SpriteToolkit::setAssetPlatform("2x");
        if (engine::Engine* e = engine()) e->setTargetFrameRate(60);
    } else {
        engine::SpriteToolkit::setAssetPlatform("1x");
    }
}

}  // namespace Brightfold
