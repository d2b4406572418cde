#pragma once
// The older start-menu mover: a release on its button sends the start button, the background,
// the three scene thumbnails and the back button each towards its target height (times
// `direction`) with a smooth step of its progress, and they come to rest there.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class StartMenuController : public engine::Component {
public:
    // Scene values.
    float buttonFinalPosition = 0, bg1FinalPosition = 0, thumbsFinalPosition = 0,
          buttonBackFinalPosition = 0;
    float buttonMovingSpeed = 1;  // progress per second
    engine::Ref<engine::GameObject> startButton, buttonBack, bg1, thumbScene1, thumbScene2,
        thumbScene3;

    bool isMoving = false;
    float direction = 1;
    float tButton = 0, tBG = 0;

    void start() override { direction = 1; }
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;
};

}  // namespace Brightfold
