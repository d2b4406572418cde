#pragma once
// The same metric for every font on every machine: each character (UTF-8 code point) advances
// 0.6 of the pixel size and lines are 1.2 pixel sizes apart. Headless layout is then exact and
// repeatable.
#include "engine/ui/FontMetrics.h"

namespace engine {

class FixedFontMetrics : public FontMetrics {
public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

    float lineWidth(std::string_view line, std::string_view font, int pixelSize) const override;
    float lineHeight(std::string_view font, int pixelSize) const override;
};

}  // namespace engine
