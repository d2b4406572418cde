/*
 * Null-tolerant access to a skeleton's tint: writing to a null skeleton does nothing, and reading
 * from one gives a default-constructed Color.
 */
#pragma once
// Tint of a whole skeleton.
#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Brightfold {

struct SkeletonPlusExtensions {
    static void SetColor(engine::SkeletonAnimation* skeleton, engine::Color color) {
        if (skeleton) skeleton->setColor(color);
    }
    static engine::Color GetColor(const engine::SkeletonAnimation* skeleton) {
        return skeleton ? skeleton->color() : engine::Color{};
    }
};

}  // namespace Brightfold
