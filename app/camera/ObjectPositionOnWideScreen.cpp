/*
 * Shifts an object once, at wake, by an amount worked out from its side of the centre and the two
 * screen factors.
 */
#include "app/camera/ObjectPositionOnWideScreen.h"

#include "app/camera/CameraSettings.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Brightfold {

using engine::Vec3;

// At x -3, y 2 with multipliers of 1, no offsets, w 1 and s 0, the signs are both -1 and the shift
// is (-0.86, -0.43). An x of 0 counts as right of centre, and a y of 0 moves up.
Vec3 ObjectPositionOnWideScreen::shiftFor(Vec3 local, float w, float s) {
    positionOffset += positionOffsetForIPhoneXDisplay * s;
    const float sx = static_cast<float>(forceMultiplyerX) * (local.x < 0 ? -1.f : 1.f);
    const float sy = static_cast<float>(forceMultiplyerY) * (local.y > 0 ? -1.f : 1.f);
    Vec3 wide{moveHorizontally ? sx * CameraSettings::WIDESCREEN_POSITION_X_OFFSET : 0,
              moveVertically ? sy * CameraSettings::WIDESCREEN_POSITION_Y_OFFSET : 0, 0};
    if (setPosition) {
        wide.x += positionOffset.x;
        wide.y += positionOffset.y;
    }
    // wide.y already holds the vertical offset, so only x needs it added again.
    Vec3 veryWide{moveHorizontally ? sx * CameraSettings::IPHONE_X_POSITION_X_MULT : 0, wide.y, 0};
    if (setPosition) veryWide.x += positionOffset.x;
    // Once s is above 0, w no longer matters.
    return s > 0 ? engine::lerp(wide, veryWide, s) : engine::lerp(Vec3::zero(), wide, w);
}

void ObjectPositionOnWideScreen::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    const Vec3 local = transform().localPosition();
    const Vec3 shift = shiftFor(local, CommonUtils::getCurrentWideScreenScale(*e),
                                CommonUtils::getCurrentIPhoneXScale(*e));
    transform().setLocalPosition(local + shift);
}

}  // namespace Brightfold
