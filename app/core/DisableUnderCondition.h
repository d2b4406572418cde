#pragma once
// Switches its object off on the platforms whose flag is set.
#include "engine/core/Component.h"

namespace Brightfold {

class DisableUnderCondition : public engine::Component {
public:
    bool IOS = false;
    bool ANDROID = false;
    bool MAC = false;
    bool WINDOWS = false;

    void awake() override;
};

}  // namespace Brightfold
