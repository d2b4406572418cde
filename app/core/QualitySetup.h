#pragma once
// Picks the art atlases and the frame rate that fit the device when its object wakes.
#include "engine/core/Component.h"

namespace Brightfold {

class QualitySetup : public engine::Component {
public:
    void awake() override;
};

}  // namespace Brightfold
