#pragma once
// A line of text drawn in the world (a "3D text" label) with its font, size, colour and anchor.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    std::string font = "Default";
    float characterSize = 1;
    int fontSize = 0;
    Color color;
    std::string anchor = "MiddleCenter";

    // The width of the widest line in the mesh's own units (before its object's scale). Without
    // a measuring hook every glyph advances 0.6 x characterSize, so layout is the same on every
    // machine; the player may install its font's real metrics.
    float measureWidth() const;
    using MeasureHook = std::function<float(const TextMesh&)>;
    static void setMeasureHook(MeasureHook hook);  // empty: back to the fixed metric
    static constexpr float kAverageAdvance = 0.6f;
};

}  // namespace engine
