#pragma once
// A developer's frame-rate counter in the top left corner of the immediate-mode interface, with
// two buttons that set the engine's target frame rate to 30 or to 0 (as fast as the platform
// goes). The rate is averaged over intervals of updateInterval seconds and follows the time
// scale.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class ImmediateGui;
}

namespace Brightfold {

class DisplayFPS : public engine::Component {
public:
    bool showButtons = true;
    engine::Color fontColor{0, 0, 0, 1};
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float currentFPS = 0;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    void OnGUI(engine::ImmediateGui& gui);
    // currentFPS as the label shows it.
    std::string text() const;
};

}  // namespace Brightfold
