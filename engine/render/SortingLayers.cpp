#include "engine/render/SortingLayers.h"

namespace engine {

const std::vector<std::string>& SortingLayers::names() {
    static const std::vector<std::string> kNames = {
        "Background", "Far", "Middle", "Default", "Objects", "Front", "Foreground", "HUD", "UI"};
    return kNames;
}

int SortingLayers::index(std::string_view name) {
    const auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return 3;  // "Default"
}

}  // namespace engine
