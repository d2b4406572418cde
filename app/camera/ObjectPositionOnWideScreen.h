#pragma once
// Moves an object outwards on wider screens when it wakes: objects left of centre further left,
// objects above the centre down (and the other way round), by up to 0.86 at 16:9 and 2.2 at
// about 2.16:1 horizontally and 0.43 vertically, plus the scene's own offsets.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class ObjectPositionOnWideScreen : public engine::Component {
public:
    bool moveHorizontally = true;
    bool moveVertically = true;
    bool setPosition = false;
    engine::Vec3 positionOffset;
    engine::Vec3 positionOffsetForIPhoneXDisplay;
    int forceMultiplyerX = 1;
    int forceMultiplyerY = 1;

    void awake() override;
    // The shift for a local position at the given wide (w) and tall (s) screen factors; also
    // adds the tall-screen offset to positionOffset, as waking does.
    engine::Vec3 shiftFor(engine::Vec3 local, float w, float s);
};

}  // namespace Brightfold
