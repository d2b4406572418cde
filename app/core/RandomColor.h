#pragma once
// Gives its skeleton one tint out of a list when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Brightfold {

class RandomColor : public engine::Component {
public:
    std::vector<engine::Color> tints;
    engine::Ref<engine::SkeletonAnimation> skel;
    engine::Color initialTint;

    void start() override;
    // -1 restores the tint it started with; any other index takes that tint.
    void setNewColor(int _index);
    void setNewRandomColor() { start(); }
};

}  // namespace Brightfold
