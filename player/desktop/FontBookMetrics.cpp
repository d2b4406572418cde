/*
 * Answers the engine's questions about text size from the FontBook, looking a line's width up in a
 * map before measuring it.
 */
#include "player/desktop/FontBookMetrics.h"

#include "player/desktop/FontBook.h"

namespace player {

float FontBookMetrics::lineWidth(std::string_view line, std::string_view font,
                                 int pixelSize) const {
    // The line goes last in the key, so a '|' inside it cannot be confused with the separators.
    std::string key = FontBook::faceFor(font) + "|" + std::to_string(pixelSize) + "|";
    key += line;
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    if (widths_.size() >= kMaxRemembered) widths_.clear();
    return widths_[key] = fonts_.measure(line, font, pixelSize).x;
}

float FontBookMetrics::lineHeight(std::string_view font, int pixelSize) const {
    return fonts_.lineHeight(font, pixelSize);
}

}  // namespace player
