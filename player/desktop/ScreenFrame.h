#pragma once
// Screen pixels (origin at the bottom left) to canvas pixels (origin at the top left, scaled).
#include "engine/core/Math.h"

namespace player {

struct ScreenFrame {
    float scale, screenHeight;
    engine::Vec2 fromScreen(engine::Vec2 s) const {
        return {s.x * scale, (screenHeight - s.y) * scale};
    }
    engine::Rect fromScreen(const engine::Rect& r) const {
        return {r.x * scale, (screenHeight - r.y - r.height) * scale, r.width * scale,
                r.height * scale};
    }
};

}  // namespace player
