#pragma once
// A small skeleton shared by the skeleton tests; times are powers of two so stepped updates
// land exactly on ends and keys.
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine::test {

inline const char* kTestSkeletonJson = R"({
  "name": "farm_pig",
  "animations": [
    {"name": "a", "duration": 1.0,
     "events": [{"name": "land", "time": 1.0},
                {"name": "step", "time": 0.25, "int": 3, "float": 0.5, "string": "left"}]},
    {"name": "b", "duration": 0.5},
    {"name": "c", "duration": 2.0},
    {"name": "loop", "duration": 0.5},
    {"name": "tick_loop", "duration": 0.5, "events": [{"name": "tick", "time": 0.0}]},
    {"name": "zero", "duration": 0.0},
    {"name": "mixed_a", "duration": 1.0},
    {"name": "mixed_b", "duration": 1.0}
  ],
  "skins": ["default", "night"],
  "mix": {"default": 0.0, "pairs": [{"from": "mixed_a", "to": "mixed_b", "duration": 0.25}]},
  "start": {"animation": "loop", "loop": true, "skin": "night"}
})";

inline std::shared_ptr<const SkeletonData> testSkeleton() {
    std::string error;
    auto data = SkeletonData::parse(kTestSkeletonJson, "farm_pig.json", &error);
    if (!data) return nullptr;
    return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace engine::test
