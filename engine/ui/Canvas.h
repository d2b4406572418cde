#pragma once
// The root of a piece of interface, drawn over the world in screen pixels. Its object's space is
// the canvas space that clipping and layout rectangles are measured in; a rect transform on the
// canvas's own object always spans the whole screen, in screen pixels divided by scale().
//
// With a reference resolution the canvas scales so that a layout made for it fits any screen:
// matchWidthOrHeight 0 follows the width, 1 the height, and values between blend the two
// (logarithmically, so 0.5 keeps the area's proportion). Without one, scaleFactor holds.
// A canvas inside another takes the scale of the outermost one and only sets its own draw order.
// Canvases draw in sortingOrder, lower first; equal orders in the order they were enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    float scaleFactor = 1;
    Vec2 referenceResolution;  // zero: no reference, scaleFactor holds
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scale() const;
    // The outermost canvas this one sits in (itself at the top).
    const Canvas* rootCanvas() const;
    // A rectangle in canvas space in screen pixels, origin at the bottom left of the screen.
    Rect toScreen(const Rect& canvasRect) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
