/*
 * Computes text sizes by arithmetic alone, ignoring the font name: five characters at pixel size
 * 20 are 60 wide, and lines are 24 apart.
 */
#include "engine/ui/FixedFontMetrics.h"

#include "engine/core/Utf8.h"

namespace engine {

float FixedFontMetrics::lineWidth(std::string_view line, std::string_view, int pixelSize) const {
    return kAdvance * static_cast<float>(pixelSize) * static_cast<float>(utf8CharacterCount(line));
}

float FixedFontMetrics::lineHeight(std::string_view, int pixelSize) const {
    return kLineHeight * static_cast<float>(pixelSize);
}

}  // namespace engine
