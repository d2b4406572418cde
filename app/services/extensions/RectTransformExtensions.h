#pragma once
// Corners of a laid-out rectangle from its anchored position (its centre) and its size.
#include "engine/core/Math.h"

namespace Brightfold {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    static constexpr engine::Vec2 GetMinRectAnchoredPosition(engine::Vec2 anchoredPosition,
                                                             engine::Vec2 size) {
        return anchoredPosition - size * 0.5f;
    }
    static constexpr engine::Vec2 GetMaxRectAnchoredPosition(engine::Vec2 anchoredPosition,
                                                             engine::Vec2 size) {
        return anchoredPosition + size * 0.5f;
    }
};

}  // namespace Brightfold
