#pragma once
// Moves an interface panel out of the notch on very wide screens (2.164251:1 and wider): by
// padding or position in landscape, by size or padding in portrait, always from the values the
// panel had when it started, so turning the device never adds up. Re-applies on the app event
// "ORIENTATION_CHANGED" and when a check every 0.4 s sees another orientation.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIImage.h"

namespace Brightfold {

class BF_IPhoneXController : public engine::Component {
public:
    enum class ChangeType { fullRect = 0, padding = 1, size = 2 };
    // Screen orientations as the device reports them.
    static constexpr int PORTRAIT = 1, PORTRAIT_UPSIDE_DOWN = 2, LANDSCAPE_LEFT = 3,
                         LANDSCAPE_RIGHT = 4;
    static constexpr const char* ORIENTATION_CHANGED = "ORIENTATION_CHANGED";

    ChangeType changeType = ChangeType::padding;
    engine::Color color{1, 1, 1, 1};
    bool ArrangePortrait = true;
    bool ArrangeLandscape = true;
    bool NotchSide = true;
    bool OppositeNotchSide = false;
    bool Android = true;
    bool iOS = true;
    float IPhoneXOffset_Portrait = 44;
    float IPhoneXOffset_Landscapet = 56;
    engine::Vec2 originRect;
    engine::Vec2 originSize;
    engine::RectOffset originPadding;
    engine::Ref<engine::UIImage> ImageExtend;
    int currentOrientation = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Restores the origin values and insets the panel for the current orientation.
    void applyChanges();
    // The engine's device orientation (1 to 4); 0 when it reports none of them.
    static int deviceOrientation(engine::Engine& engine);

private:
    void rememberOrigin();
    void checkOrientation();
};

// Scene field reader: "fullRect", "padding", "size" or 0, 1, 2.
std::string readField(const nlohmann::json& v, BF_IPhoneXController::ChangeType& out);

}  // namespace Brightfold
