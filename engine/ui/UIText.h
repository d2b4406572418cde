#pragma once
// Text of the interface in a font (by the name scenes give it) at fontSize canvas units. It is
// laid out in its rect transform's rectangle, in screen pixels at the canvas's scale, with the
// engine's font metrics (UISystem::fontMetrics):
//   - rows break at "\n"; with `wrap`, a row also breaks before a word (words are parted by
//     spaces) that would make it wider than the rectangle; a single word wider than the
//     rectangle keeps a row of its own;
//   - rows are lineSpacing line heights apart, and the block of rows and each row in it are
//     placed by `alignment`; rows that do not fit the height run past it (a clipper cuts them).
// Labels usually sit on the element that takes the press, so text takes none unless asked.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/ui/UIGraphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Scene field reader: the anchor's name ("MiddleCenter").
std::string readField(const nlohmann::json& v, TextAnchor& out);

class UIText : public UIGraphic {
public:
    UIText() { raycastTarget = false; }

    std::string text;
    std::string font = "Default";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;

    // The font size in whole screen pixels at a canvas scale (at least 1).
    int pixelSize(float scale) const;
    // The rows of the text in a rectangle of screen pixels.
    std::vector<UITextLine> layout(const Rect& box, int pixelSize,
                                   const FontMetrics& metrics) const;

protected:
    void fill(UIDrawItem& item, float scale, const FontMetrics& metrics) const override;

private:
    std::vector<std::string> rows(float width, int pixelSize, const FontMetrics& metrics) const;
};

}  // namespace engine
