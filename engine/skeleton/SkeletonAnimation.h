#pragma once
// The component that plays a skeleton on its object: skeleton data by name from
// content/skeletons/, the skin and animation it starts with, its animation state (advanced in
// update by the scaled frame time), tint, and how its renderer sorts.
// Animation starts and ends go to the trace as "anim_start" and "anim_end".
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Renderer {
public:
    // Scene fields.
    std::string skeletonName;    // content/skeletons/<name>.json
    std::string startAnimation;  // empty: the data's start animation
    bool startLoop = true;
    std::string startSkin;  // empty: the data's start skin

    void awake() override;
    void update() override;

    // Loads the named data (or takes the given one) and starts its pose; false when missing.
    bool initialize();
    bool initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return state_ != nullptr; }

    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    const SkeletonData* data() const { return skeleton_ ? &skeleton_->data() : nullptr; }
    // The name the trace shows for this skeleton (its object's name unless set).
    void setTraceName(std::string name) { traceName_ = std::move(name); }
    const std::string& traceName() const;

    Color color() const { return skeleton_ ? skeleton_->color() : Color{}; }
    void setColor(Color c) {
        if (skeleton_) skeleton_->setColor(c);
    }

private:
    void traceEntry(const char* kind, int track);
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string traceName_;
};

}  // namespace engine
