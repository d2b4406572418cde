#pragma once
// Takes its object out as soon as it wakes (the platform's own splash art, kept out of the app's).
#include "engine/core/Component.h"

namespace Brightfold {

class DisableSpashScreen : public engine::Component {
public:
    void awake() override;
};

}  // namespace Brightfold
