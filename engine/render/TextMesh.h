#pragma once
// A line of text drawn in the world (a "3D text" label) with its font, size, colour and anchor.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/core/Math.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    std::string font = "Default";
    float characterSize = 1;
    int fontSize = 0;
    Color color;
    std::string anchor = "MiddleCenter";
};

}  // namespace engine
