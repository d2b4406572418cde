#pragma once
// The touch state of one touch object: what the last touch did to it and where its target is.
#include "engine/core/Math.h"

namespace Brightfold {

struct InputData {
    enum State { None = 0, Entered = 1, Dragging = 2, Exited = 3, ExitedAfterDrag = 4 };

    int state = None;
    engine::Vec3 lastPos;         // world target position before the last drag step
    engine::Vec3 currentPos;      // world target position now
    engine::Vec3 swipeDirection;  // viewport movement of the last drag step
};

}  // namespace Brightfold
