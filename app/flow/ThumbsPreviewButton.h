#pragma once
// One thumbnail of the thumbnail view, named after its animated object ("farm_pig_thumb" for
// "farm_pig_sprite"). It sits at a small random tilt; a press locks the bar, and the release
// closes the view and plays the object's touch reaction as if the child had touched it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class ThumbsPreviewButton : public engine::Component {
public:
    static constexpr float MAX_TILT = 3;  // degrees either way

    bool scaleButton = true;

    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;
    // A new random tilt about the view axis.
    void updateButton();

private:
    engine::Vec3 restScale_ = engine::Vec3::one();
};

}  // namespace Brightfold
