#pragma once
// The screen-space interface of one engine (engine.room<UISystem>()).
//
// Drawing: in every Draw phase, after the clippers have culled, the draw list is rebuilt from
// the enabled canvases in their order (Canvas.h); within a canvas its graphics go depth first
// in scene order (a parent before its children, an object's graphics in component order),
// leaving out inactive objects, disabled and culled graphics, and the subtrees of nested
// canvases, which draw as canvases of their own. The whole list draws over the world, each item
// over the ones before it: a full-screen image on the highest canvas covers everything.
//
// Presses: a finger that lands on a raycastTarget graphic presses that graphic's object through
// the press router, in front of every collider. The graphic drawn last whose rectangle (and clip)
// holds the point wins.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIDrawItem.h"

namespace engine {

class Canvas;
class Engine;
class FontMetrics;
class GameObject;

class UISystem {
public:
    explicit UISystem(Engine& engine);

    // Canvases join on enable and leave on disable.
    void add(Canvas& canvas);
    void remove(const Canvas& canvas);

    // The player installs its fonts' metrics; null returns to FixedFontMetrics.
    void setFontMetrics(std::shared_ptr<const FontMetrics> metrics);
    const FontMetrics& fontMetrics() const { return *metrics_; }

    // The list of the last Draw phase, and one built from the scene as it is now.
    const std::vector<UIDrawItem>& drawList() const { return drawList_; }
    std::vector<UIDrawItem> buildDrawList();
    GameObject* hitTest(Vec2 screenPoint);

private:
    void collect(GameObject& object, const Canvas& canvas, std::vector<UIDrawItem>& out) const;

    std::vector<Ref<Canvas>> canvases_;
    std::shared_ptr<const FontMetrics> metrics_;
    std::vector<UIDrawItem> drawList_;
};

}  // namespace engine
