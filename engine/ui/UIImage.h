#pragma once
// A picture of the interface: a sprite or image resource tinted with a colour. A sliced image
// stretches its middle and keeps its borders; `dimensions` is its drawn size in interface units
// (zero: its rect transform's size).
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public UIGraphic {
public:
    std::string sprite;
    bool sliced = false;
    Vec2 dimensions;

protected:
    void fill(UIDrawItem& item, float scale, const FontMetrics& metrics) const override;
};

}  // namespace engine
