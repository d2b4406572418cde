#pragma once
// A text of the interface: one string in a font and size, tinted with a colour, laid out in its
// rect transform (or where its object stands). It does not wrap; line breaks in the text start
// new lines.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Clippable.h"

namespace engine {

class UIText : public Clippable {
public:
    std::string text;
    std::string font = "Default";
    int fontSize = 14;
    Color color;
};

}  // namespace engine
