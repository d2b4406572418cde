#pragma once
// Two-finger pinches for the zoom controller: closing the fingers by more than 35 pixels zooms
// out, opening them by more than 35 zooms back in to the last selected object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class CameraPinchGesture : public engine::Component {
public:
    static constexpr float PINCH_DISTANCE = 35;  // pixels

    engine::Vec2 fingerOneStart;
    engine::Vec2 fingerTwoStart;
    float startDelta = 0;

    void start() override;

    // The router's two-finger event: screen points and whether a finger landed this frame.
    void twoFingerTouch(engine::Vec3 first, engine::Vec3 second, bool landed);
};

}  // namespace Brightfold
