#pragma once
// Keeps the picture at most 2.164251:1 wide: on wider screens every scene camera (except those
// of the screen overlay) is narrowed to a centred viewport and a black camera behind them fills
// the bars. On other screens the component removes its object when it wakes.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace Brightfold {

class BF_AndroidPillarboxing : public engine::Component {
public:
    static constexpr float MAX_ASPECT_RATIO = 2.164251f;

    void awake() override;

    // Whether the camera sits below the screen overlay (the fade cover), which must span the
    // whole screen: an object whose name holds "UIScreenOverlay".
    static bool isInScreenOverlay(const engine::Camera& camera);
};

}  // namespace Brightfold
