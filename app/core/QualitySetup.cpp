/*
 * On waking, picks the "2x" art set and a 60 frame target for a high-resolution device, otherwise
 * "1x" art with the frame rate left alone.
 */
#include "app/core/QualitySetup.h"

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteToolkit.h"

namespace Brightfold {

void QualitySetup::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    engine::SpriteToolkit& toolkit = e->room<engine::SpriteToolkit>();
    if (CommonUtils::isHighResolutionDevice(*e)) {
        toolkit.setAssetPlatform("2x");
        e->setTargetFrameRate(60);
    } else {
        toolkit.setAssetPlatform("1x");
    }
}

}  // namespace Brightfold
