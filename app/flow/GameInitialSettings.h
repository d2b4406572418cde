#pragma once
// The first scene's start-up: the texts of the device language, and the back key's way home.
#include "engine/core/Component.h"

namespace Brightfold {

class GameInitialSettings : public engine::Component {
public:
    void start() override;
};

}  // namespace Brightfold
