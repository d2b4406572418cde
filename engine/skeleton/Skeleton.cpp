/*
 * Picks and switches a skeleton's skin as an index into the shared data's skin list.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {
const std::string kNoSkin;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
    const auto& start = data_->start();
    if (start && !start->skin.empty()) skin_ = data_->skinIndex(start->skin);
    // A start skin the data does not know also lands here, so -1 remains only when there are no
    // skins.
    if (skin_ < 0 && !data_->skins().empty()) skin_ = 0;
}

const std::string& Skeleton::skinName() const {
    return skin_ < 0 ? kNoSkin : data_->skins()[static_cast<size_t>(skin_)];
}

bool Skeleton::setSkin(std::string_view name) {
    int index = data_->skinIndex(name);
    if (index < 0) return false;
    skin_ = index;
    return true;
}

}  // namespace engine
