/*
 * Reads padding from JSON and shrinks a rectangle by it. The reader reports through its return
 * value: an empty string means success, other text is the error.
 */
#include "engine/ui/LayoutGroup.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::string readField(const json& v, RectOffset& out) {
    static const char* kNames[4] = {"left", "right", "top", "bottom"};
    // Values gather in a local copy, so an error halfway leaves out untouched. Sides that an
    // object does not name become 0 rather than keeping what out held.
    RectOffset read;
    int* into[4] = {&read.left, &read.right, &read.top, &read.bottom};
    if (v.is_array()) {
        if (v.size() != 4) return "expected [left, right, top, bottom]";
        for (size_t i = 0; i < 4; ++i) {
            if (!v[i].is_number_integer()) return "expected whole numbers";
            *into[i] = v[i].get<int>();
        }
    } else if (v.is_object()) {
        for (auto& [key, value] : v.items()) {
            size_t i = 0;
            while (i < 4 && key != kNames[i]) ++i;
            if (i == 4) return "unknown padding side \"" + key + "\"";
            if (!value.is_number_integer()) return "expected whole numbers";
            *into[i] = value.get<int>();
        }
    } else {
        return "expected [left, right, top, bottom]";
    }
    out = read;
    return {};
}

// With y up, the origin moves by the left and bottom padding. Left 10, right 20, top 5 and bottom
// 15 turn a 100 by 50 rectangle at (0, 0) into 70 by 30 at (10, 15).
Rect LayoutGroup::inner(Rect outer) const {
    return {outer.x + static_cast<float>(padding.left),
            outer.y + static_cast<float>(padding.bottom),
            outer.width - static_cast<float>(padding.left + padding.right),
            outer.height - static_cast<float>(padding.top + padding.bottom)};
}

}  // namespace engine
