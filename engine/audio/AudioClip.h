#pragma once
// A sound clip as the manifest lists it: its resource path and its length in seconds.
#include <string>

namespace engine {

struct AudioClip {
    std::string path;
    float length = 0;
};

}  // namespace engine
