#pragma once
// One posed instance of a skeleton: the shared data plus what differs per object, its current
// skin and its tint colour.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton {
public:
    // Starts with the data's start skin, else its first skin, else no skin. Null data is
    // treated as an empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Name of the current skin; empty when the data has no skins.
    const std::string& skinName() const;
    int skinIndex() const { return skin_; }
    // False, and the skin unchanged, when the data has no skin of that name.
    bool setSkin(std::string_view name);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

private:
    std::shared_ptr<const SkeletonData> data_;
    int skin_ = -1;
    Color color_;
};

}  // namespace engine
