#pragma once
// The root of a piece of interface: its object's space is the canvas space that clipping and
// layout rectangles are measured in. A root rect transform on a canvas spans the screen, in
// screen pixels divided by the scale factor.
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    float scaleFactor = 1;
    int sortingOrder = 0;
};

}  // namespace engine
