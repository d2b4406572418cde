#pragma once
// Adjusts an object for very wide screens when it wakes, in proportion to the tall-screen
// factor: its position (or interface anchored position), scale (or sliced dimensions), an
// animated object's moving distance and drag area, and a hinge's connected anchor. Nothing
// changes on screens up to 16:9.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class IPhoneXAdjustment : public engine::Component {
public:
    engine::Vec2 positionOffset;
    engine::Vec2 scale;
    engine::Vec2 simpleSpriteMovingDistanceAdjustment;
    // Another adjustment whose scale turns this object's world position into extra offset.
    engine::Ref<IPhoneXAdjustment> moveProportionalToReferenceScaleAdjustment;

    void awake() override;
    void adjust(float s);
};

}  // namespace Brightfold
