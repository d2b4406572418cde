#pragma once
// Builds animated objects for tests from a short skeleton description.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/core/SimpleSprite.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace testing_support {

struct SkeletonOutline {
    std::vector<std::pair<std::string, float>> animations;  // catalogue order
    std::string start;                                      // starting animation, looping
    std::vector<std::string> skins = {"default"};
    float mix = 0;
    bool startLoop = true;
};

inline std::shared_ptr<const engine::SkeletonData> makeSkeleton(const SkeletonOutline& outline) {
    nlohmann::json doc = {{"name", "test"}, {"skins", outline.skins}};
    doc["animations"] = nlohmann::json::array();
    for (auto& [name, duration] : outline.animations)
        doc["animations"].push_back({{"name", name}, {"duration", duration}});
    doc["mix"] = {{"default", outline.mix}};
    std::string error;
    auto data = engine::SkeletonData::parse(doc.dump(), "test.json", &error);
    return data ? std::make_shared<const engine::SkeletonData>(std::move(*data)) : nullptr;
}

// A skeleton on `obj`, playing the outline's starting animation.
inline engine::SkeletonAnimation& addSkeleton(engine::GameObject& obj,
                                              const SkeletonOutline& outline) {
    auto& skeleton = obj.addComponent<engine::SkeletonAnimation>();
    skeleton.initialize(makeSkeleton(outline));
    if (!outline.start.empty()) skeleton.state()->setAnimation(0, outline.start, outline.startLoop);
    return skeleton;
}

// An object with a skeleton and a SimpleSprite, not yet started (tick a frame to start it).
inline Brightfold::SimpleSprite& makeSprite(engine::Engine& e, const std::string& name,
                                            const SkeletonOutline& outline) {
    auto& obj = e.createObject(name);
    addSkeleton(obj, outline);
    return obj.addComponent<Brightfold::SimpleSprite>();
}

}  // namespace testing_support
