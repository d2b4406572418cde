#pragma once
// A touchable object that whitens the screen itself (a tinted sprite in front of the camera) and
// then loads `nextScene` directly, without the transition object; `canvas` shows part-way.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Brightfold {

class changeScene : public engine::Component {
public:
    engine::Ref<engine::GameObject> fade;
    std::string nextScene = "Transition";
    engine::Ref<engine::Canvas> canvas;
    float fadeTime = 1;
    int timePercentageForText = 40;

    void start() override;
    void onMouseDown() override;

private:
    engine::Routine whitenAndLoad();
};

}  // namespace Brightfold
