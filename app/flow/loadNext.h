#pragma once
// The loading screen's label: empty and without the loading animation on the way to the start
// menu, "screen.modal.drawing.label" with the animation on the way to a game scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class loadNext : public engine::Component {
public:
    static constexpr const char* LABEL_PATH = "Canvas/Text";
    static constexpr const char* LABEL_KEY = "screen.modal.drawing.label";

    engine::Ref<engine::GameObject> loadingAnimationObject;

    void awake() override;
};

}  // namespace Brightfold
