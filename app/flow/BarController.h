#pragma once
// The older navigation bar: a press toggles its animator's bool "unlockedBar"; while unlocked
// it keeps asking to lock itself again (autoLockOn), and changeBarState locks it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Brightfold {

class BarController : public engine::Component {
public:
    bool isBarUnlocked = false;
    bool autoLockOn = false;
    engine::Ref<engine::GameObject> lockerSprite;
    float lockerInitalPosition = 0;
    engine::Ref<engine::Animator> a;

    void start() override;
    void update() override;
    void onMouseDown() override;
    void changeBarState();

private:
    void setUnlocked(bool unlocked);
};

}  // namespace Brightfold
