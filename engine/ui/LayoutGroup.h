#pragma once
// The padding a layout group keeps between its rectangle and its children, in interface units.
// Arranging the children is the player's; scripts read and change the padding.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
};

// Scene field reader: [left, right, top, bottom] or {"left": .., "right": .., ...}.
std::string readField(const nlohmann::json& v, RectOffset& out);

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;

    // The space left for the children inside a rectangle.
    Rect inner(Rect outer) const;
};

}  // namespace engine
