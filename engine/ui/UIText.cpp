/*
 * Breaks text into rows, measures them and places the block in a screen rectangle with y up.
 * fill() rounds the font size to whole pixels and passes it to layout(), which has rows() do the
 * breaking; both measure with the same metrics and size, so breaks and placed widths agree.
 */
#include "engine/ui/UIText.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

// Must keep the order of TextAnchor, because readField() casts an index in this table to the enum.
constexpr const char* kAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};

// Where an anchor sits in a box: x 0 left to 1 right, y 0 bottom to 1 top.
Vec2 fractionsOf(TextAnchor a) {
    // The enum runs three to a row from the top. MiddleRight is 5: 5 % 3 = 2 gives x 1, and the
    // whole-number division 5 / 3 = 1 gives y 0.5.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) / 2, 1 - static_cast<float>(i / 3) / 2};
}

// Empty parts are kept, and an empty string yields one empty part. The views point into the
// caller's characters, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char at) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = s.find(at)) != std::string_view::npos; s.remove_prefix(end + 1))
        parts.push_back(s.substr(0, end));
    parts.push_back(s);
    return parts;
}

}  // namespace

std::string readField(const nlohmann::json& v, TextAnchor& out) {
    if (v.is_string())
        for (size_t i = 0; i < std::size(kAnchorNames); ++i)
            if (v.get<std::string>() == kAnchorNames[i]) {
                out = static_cast<TextAnchor>(i);
                return {};
            }
    return "expected an anchor such as \"MiddleCenter\"";
}

int UIText::pixelSize(float scale) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

std::vector<std::string> UIText::rows(float width, int px, const FontMetrics& metrics) const {
    std::vector<std::string> out;
    for (std::string_view paragraph : split(text, '\n')) {
        // Text with "\r\n" line ends would otherwise carry the "\r" into the row and its measured
        // width.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!wrap) {
            out.emplace_back(paragraph);
            continue;
        }
        std::string row;
        for (std::string_view word : split(paragraph, ' ')) {
            // Repeated spaces give empty words, so wrapped rows close up runs of spaces and lose
            // leading ones; unwrapped rows keep them.
            if (word.empty()) continue;
            std::string longer = row.empty() ? std::string(word) : row + ' ' + std::string(word);
            // With FixedFontMetrics at 10 pixels a character is 6 wide, so in a width of 40 "one
            // two" measures 42 and breaks before "two".
            if (!row.empty() && metrics.lineWidth(longer, font, px) > width) {
                out.push_back(std::move(row));
                longer = std::string(word);
            }
            row = std::move(longer);
        }
        // Pushed even when empty, so a blank line still takes up its height.
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<UITextLine> UIText::layout(const Rect& box, int px, const FontMetrics& metrics) const {
    if (text.empty()) return {};
    const std::vector<std::string> texts = rows(box.width, px, metrics);
    const float step = metrics.lineHeight(font, px) * lineSpacing;
    const Vec2 at = fractionsOf(alignment);
    const float blockHeight = step * static_cast<float>(texts.size());
    // Three rows 20 apart in a box 100 high make a block of 60. Centred, its top is 60 + 40 * 0.5
    // = 80 above the box's bottom, and the rows sit at 60, 40 and 20. A block taller than the box
    // makes the spare height negative, so upper alignment overflows at the bottom only.
    const float top = box.y + blockHeight + (box.height - blockHeight) * at.y;
    std::vector<UITextLine> lines;
    for (const std::string& row : texts) {
        const float w = metrics.lineWidth(row, font, px);
        const float y = top - step * static_cast<float>(lines.size() + 1);
        lines.push_back({row, {box.x + (box.width - w) * at.x, y, w, step}});
    }
    return lines;
}

// The box is item.rect, already in screen pixels, so scale is needed for the font size alone.
void UIText::fill(UIDrawItem& item, float scale, const FontMetrics& metrics) const {
    item.kind = UIDrawItem::Kind::Text;
    item.font = font;
    item.pixelSize = pixelSize(scale);
    item.align = fractionsOf(alignment).x;
    item.lines = layout(item.rect, item.pixelSize, metrics);
}

}  // namespace engine
