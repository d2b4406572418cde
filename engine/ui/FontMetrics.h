#pragma once
// How wide a line of text is and how far apart lines sit, in screen pixels, for a font (by the
// name scenes give it) at a pixel size. The player fills this from the fonts it draws with, so
// wrapping computed in the engine matches what is drawn; headless runs use FixedFontMetrics.
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float lineWidth(std::string_view line, std::string_view font, int pixelSize) const = 0;
    virtual float lineHeight(std::string_view font, int pixelSize) const = 0;
};

}  // namespace engine
