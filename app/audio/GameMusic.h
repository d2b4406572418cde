#pragma once
// The persistent music object ("GameMusic"). The first one of a run becomes the instance and
// survives scene loads; a later one (its scene loaded again) destroys its own object. When the
// instance wakes it settles the stored switches: sounds on and the volume limit off at every
// start, music on unless a choice is stored.
#include "engine/core/Component.h"

namespace Brightfold {

class GameMusic : public engine::Component {
public:
    // The engine's instance, or null.
    static GameMusic* GetInstance(engine::Engine& engine);

    void awake() override;
};

}  // namespace Brightfold
