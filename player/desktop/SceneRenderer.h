#pragma once
// Draws one frame of an engine onto a canvas: black, then every enabled camera from low to high
// depth in its viewport (its background, then what its culling mask sees, by sorting layer,
// order within the layer and depth, back to front), then the interface (InterfaceRenderer).
// Hidden renderers and inactive objects are skipped.
// Skeletons and pictures without art are drawn as placeholders (PlaceholderArt).
//
// Reading the engine is all it does: the same state always gives the same drawing calls.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace player {

class Canvas2D;

class SceneRenderer {
public:
    static constexpr float kLabelPixels = 11;

    // `scale` canvas pixels per screen pixel (2 for a double-size screenshot).
    static void draw(engine::Engine& engine, Canvas2D& canvas, float scale = 1);

    // The renderers one camera draws, in drawing order (what draw() walks).
    static std::vector<engine::Renderer*> drawOrder(engine::Engine& engine,
                                                    unsigned cullingMask = ~0u);
};

}  // namespace player
