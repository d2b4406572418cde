#pragma once
// What every drawn thing shares: whether it draws, and where it sorts. Objects draw by sorting
// layer (in the order of SortingLayers), then by order within the layer, then back to front by
// depth (larger z is farther away).
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool rendererEnabled = true;
};

}  // namespace engine
