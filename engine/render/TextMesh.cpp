#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {

namespace {
TextMesh::MeasureHook& measureHook() {
    static TextMesh::MeasureHook hook;
    return hook;
}

// Glyphs of the widest line: UTF-8 code points, so "Äpfel" is five wide, not six.
int widestLine(const std::string& text) {
    int widest = 0, line = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if ((ch & 0xC0) != 0x80 && ch != '\r') {
            ++line;
        }
    }
    return std::max(widest, line);
}
}  // namespace

void TextMesh::setMeasureHook(MeasureHook hook) { measureHook() = std::move(hook); }

float TextMesh::measureWidth() const {
    if (const auto& hook = measureHook()) return hook(*this);
    return kAverageAdvance * characterSize * static_cast<float>(widestLine(text));
}

}  // namespace engine
