#pragma once
// The splash scene's way out: after `delay` seconds of real time, the start menu behind a short
// white fade, without the loading screen.
#include "engine/core/Component.h"

namespace Brightfold {

class SplashToStartSceneNavigation : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.3f;

    float delay = 2;

    void start() override;

private:
    engine::Routine goToStartMenu();
};

}  // namespace Brightfold
