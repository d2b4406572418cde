#pragma once
// Clips the interface elements below it to its own rectangle, in its canvas's space. While
// enabled it is registered with the engine's clipping registry, which has it clip every frame;
// disabled, it clips once more with a rectangle large enough to show everything.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Clipper.h"

namespace engine {
class Canvas;
class Clippable;
class RectTransform;
}  // namespace engine

namespace Brightfold {

class BF_UIClipper : public engine::Component, public engine::Clipper {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::Clippable>> clipTargets;
    bool isClippingDisabled = true;
    engine::Ref<engine::Canvas> parentCanvas;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void PerformClipping() { performClipping(); }
    void performClipping() override;
    // The rectangle of a rect transform in a canvas's space; empty without either.
    engine::Rect GetCanvasRect(engine::RectTransform* rect, engine::Canvas* canvas);
    const engine::Rect& clipRect() const { return _clipRect; }

private:
    void collectTargets();
    engine::Rect _clipRect;
    std::array<engine::Vec3, 4> _worldCorners{};
    std::array<engine::Vec3, 4> _canvasCorners{};
};

}  // namespace Brightfold
