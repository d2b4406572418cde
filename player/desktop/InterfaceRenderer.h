#pragma once
// Draws the interface of an engine over its world: first the immediate-mode labels and buttons,
// then the draw list of the last Draw phase (UISystem.h), item by item, so that a full-screen
// image on the highest canvas covers everything and a canvas above it covers that.
//   - an image with art draws its picture tinted by its colour; one that names a sprite without
//     art draws a rounded panel in its colour (a sliced one keeps the same corners at any size,
//     a plain one's corners grow with it); one that names no sprite fills its rectangle;
//   - text draws row by row in its font at its pixel size and colour, each row where the layout
//     put it;
//   - an item with a clipping rectangle draws only inside it.
#include "player/desktop/ScreenFrame.h"

namespace engine {
class Engine;
}

namespace player {

class Canvas2D;

class InterfaceRenderer {
public:
    static void draw(engine::Engine& engine, Canvas2D& canvas, const ScreenFrame& frame);
};

}  // namespace player
