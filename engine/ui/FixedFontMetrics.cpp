#include "engine/ui/FixedFontMetrics.h"

namespace engine {

float FixedFontMetrics::lineWidth(std::string_view line, std::string_view, int pixelSize) const {
    int characters = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) ++characters;  // continuation bytes belong to the one before
    return kAdvance * static_cast<float>(pixelSize) * static_cast<float>(characters);
}

float FixedFontMetrics::lineHeight(std::string_view, int pixelSize) const {
    return kLineHeight * static_cast<float>(pixelSize);
}

}  // namespace engine
