#pragma once
// An interface element that draws: a colour with alpha, and whether it takes presses
// (raycastTarget). It draws while its component is enabled, its object active and it is not
// culled; what it draws is filled in by the kind of graphic.
#include "engine/core/Math.h"
#include "engine/ui/Clippable.h"
#include "engine/ui/UIDrawItem.h"

namespace engine {

class Canvas;
class FontMetrics;

class UIGraphic : public Clippable {
public:
    Color color;
    bool raycastTarget = true;

    UIDrawItem drawItem(const Canvas& canvas, const FontMetrics& metrics) const;

protected:
    // Fills the kind's own part of an item whose rectangle is already in screen pixels.
    virtual void fill(UIDrawItem& item, float scale, const FontMetrics& metrics) const = 0;
};

}  // namespace engine
