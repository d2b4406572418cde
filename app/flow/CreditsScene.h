#pragma once
// The credits roll: the text block starts a little higher on wider screens and rises at a
// steady 0.8 units a second to its end, where it stays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class CreditsScene : public engine::Component {
public:
    static constexpr float SPEED = 0.8f;  // units per second
    // Between a 4:3 and a 16:9 screen by the wide-screen scale.
    static constexpr float START_RAISE_4X3 = 0, START_RAISE_16X9 = 0.8f;
    static constexpr float DISTANCE_4X3 = 21.5f, DISTANCE_16X9 = 20.95f;

    engine::Vec3 initialPosition;
    engine::Vec3 movingDistance;

    void start() override;
    void update() override;
};

}  // namespace Brightfold
