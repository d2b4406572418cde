#pragma once
// The engine's font metrics measured with the fonts the player draws in, so the interface's
// wrapping matches its drawing. Widths are remembered per face, size and line (layout asks for
// the same lines every frame); the memory is dropped whole when it grows large.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontMetrics.h"

namespace player {

class FontBook;

class FontBookMetrics : public engine::FontMetrics {
public:
    static constexpr size_t kMaxRemembered = 4096;

    explicit FontBookMetrics(FontBook& fonts) : fonts_(fonts) {}

    float lineWidth(std::string_view line, std::string_view font, int pixelSize) const override;
    float lineHeight(std::string_view font, int pixelSize) const override;

private:
    FontBook& fonts_;
    mutable std::unordered_map<std::string, float> widths_;
};

}  // namespace player
