/*
 * Shifts or resizes a panel for the screen's notch, starting from stored origin values. The start
 * method derives the insets from the safe area, stores the origins, applies the first layout and
 * sets up two triggers: an event listener and a repeating check. Both triggers end in
 * applyChanges, which restores the origin before it adds an inset. The member currentOrientation
 * links them: each trigger updates it first, and applyChanges reads it to pick the landscape or
 * portrait branch.
 */
#include "app/camera/BF_IPhoneXController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/services/BF_EventManager.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Brightfold {

using engine::Vec2;

// Returns an empty string on success and an error text otherwise, leaving out untouched on
// failure. The position in kNames is cast straight to the enum, so the names must stay in the
// order of the enum's values: "padding" is found at index 1, which is ChangeType::padding.
std::string readField(const nlohmann::json& v, BF_IPhoneXController::ChangeType& out) {
    using CT = BF_IPhoneXController::ChangeType;
    static const char* kNames[] = {"fullRect", "padding", "size"};
    for (int i = 0; i < 3; ++i)
        if ((v.is_string() && v.get_ref<const std::string&>() == kNames[i]) ||
            (v.is_number_integer() && v.get<int>() == i)) {
            out = static_cast<CT>(i);
            return {};
        }
    return "expected \"fullRect\", \"padding\" or \"size\"";
}

namespace {
int whole(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

int BF_IPhoneXController::deviceOrientation(engine::Engine& engine) {
    const std::string& o = engine.device().orientation;
    if (o == "Portrait") return PORTRAIT;
    if (o == "PortraitUpsideDown") return PORTRAIT_UPSIDE_DOWN;
    if (o == "LandscapeLeft") return LANDSCAPE_LEFT;
    if (o == "LandscapeRight") return LANDSCAPE_RIGHT;
    return 0;
}

void BF_IPhoneXController::awake() {
    if (engine::Engine* e = engine()) currentOrientation = deviceOrientation(*e);
}

void BF_IPhoneXController::start() {
    engine::Engine* e = engine();
    if (!Android || !e) return;
    const engine::DeviceProfile& d = e->device();
    // Replaces whatever offsets the scene gave. A screen 1000 high with a safe area 940 high gives
    // 60 / 1.5 = 40.
    IPhoneXOffset_Portrait = (static_cast<float>(d.screenHeight) - d.safeArea.height) / 1.5f;
    IPhoneXOffset_Landscapet = (static_cast<float>(d.screenWidth) - d.safeArea.width) / 1.5f;
    // The last argument is the key under which onDestroy stops listening; without that call the
    // lambda would outlive the component it captures.
    BF_EventManager::StartListening(
        *e, ORIENTATION_CHANGED,
        [this](engine::Object*) {
            currentOrientation = deviceOrientation(*engine());
            applyChanges();
        },
        this);
    // The origins have to be stored before the first applyChanges, which writes them back to the
    // panel; in the other order the panel would take the members' default values.
    rememberOrigin();
    applyChanges();
    invokeRepeating([this] { checkOrientation(); }, 1.f, 0.4f);
}

void BF_IPhoneXController::onDestroy() {
    if (engine::Engine* e = engine()) BF_EventManager::StopListening(*e, this);
}

void BF_IPhoneXController::rememberOrigin() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::warning(gameObject().path() + ": BF_IPhoneXController: no rect transform");
        return;
    }
    switch (changeType) {
        case ChangeType::size:
            originSize = rect->sizeDelta;
            break;
        case ChangeType::fullRect:
            originRect = rect->sizeDelta;
            break;
        case ChangeType::padding:
            // Without a layout group the panel's position is kept in the padding fields instead, x
            // and y rounded to whole units (12.6 becomes 13), and applyChanges reads them back as
            // left and top.
            if (auto* layout = gameObject().getComponent<engine::LayoutGroup>())
                originPadding = layout->padding;
            else
                originPadding = {whole(rect->anchoredPosition.x), 0,
                                 whole(rect->anchoredPosition.y), 0};
            break;
    }
}

void BF_IPhoneXController::checkOrientation() {
    const int now = deviceOrientation(*engine());
    // An unchanged orientation leaves the panel alone. A change to 0 still counts as a change, and
    // applyChanges then restores the origin without adding an inset.
    if (now == currentOrientation) return;
    currentOrientation = now;
    applyChanges();
}

void BF_IPhoneXController::applyChanges() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    engine::Engine* e = engine();
    if (!rect || !e || !CommonUtils::IsiPhoneX(*e)) return;
    auto* layout = gameObject().getComponent<engine::LayoutGroup>();
    const engine::RectOffset& o = originPadding;
    // Restoring comes first because the size case below adds to sizeDelta: with an inset of 40,
    // two calls in a row would otherwise grow the panel by 80.
    switch (changeType) {
        case ChangeType::size:
            rect->sizeDelta = originSize;
            break;
        case ChangeType::fullRect:
            rect->sizeDelta = originRect;
            break;
        case ChangeType::padding:
            if (layout)
                layout->padding = o;
            else
                rect->anchoredPosition = {static_cast<float>(o.left), static_cast<float>(o.top)};
            break;
    }
    if (!ImageExtend) ImageExtend = gameObject().getComponent<engine::UIImage>();
    if (engine::UIImage* image = ImageExtend.get()) image->color = color;

    const bool landscape =
        currentOrientation == LANDSCAPE_LEFT || currentOrientation == LANDSCAPE_RIGHT;
    const bool portrait =
        currentOrientation == PORTRAIT || currentOrientation == PORTRAIT_UPSIDE_DOWN;
    if (landscape && ArrangeLandscape && changeType == ChangeType::padding) {
        // The sign sets the direction: an offset of 58.7 rounds to 59, and without NotchSide it
        // becomes -59. A layout group takes it as extra left padding; a bare panel is moved,
        // mirrored when OppositeNotchSide is set.
        const int inset = whole(IPhoneXOffset_Landscapet) * (NotchSide ? 1 : -1);
        if (layout) {
            layout->padding.left = o.left + inset;
        } else {
            const float x = static_cast<float>(o.left + inset);
            rect->anchoredPosition = {OppositeNotchSide ? -x : x, static_cast<float>(o.top)};
        }
    } else if (portrait && ArrangePortrait) {
        const float inset = IPhoneXOffset_Portrait;
        const float top = NotchSide ? inset : 0, bottom = OppositeNotchSide ? inset : 0;
        // Size grows by the full inset whatever the side flags say, while fullRect shrinks by one
        // inset for each flag set: a height of 600 with an inset of 40 and both flags becomes 520.
        // Padding without a layout group keeps the restored position.
        switch (changeType) {
            case ChangeType::size:
                rect->sizeDelta.y += inset;
                break;
            case ChangeType::padding:
                if (layout) {
                    layout->padding.top = o.top + whole(top);
                    layout->padding.bottom = o.bottom + whole(bottom);
                }
                break;
            case ChangeType::fullRect:
                rect->sizeDelta = {originRect.x, originRect.y - top - bottom};
                break;
        }
    }
}

}  // namespace Brightfold
