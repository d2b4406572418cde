#pragma once
// The drawing order of the named sorting layers, back to front. Unknown names sort with
// "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static const std::vector<std::string>& names();
    static int index(std::string_view name);
};

}  // namespace engine
