/*
 * Turns a layer name into its position in one fixed list, and that position is the sorting key.
 */
#include "engine/render/SortingLayers.h"

namespace engine {

const std::vector<std::string>& SortingLayers::names() {
    static const std::vector<std::string> kNames = {"Background", "SkyLayer", "Far",   "Middle",
                                                    "Default",    "Objects",  "Front", "Foreground",
                                                    "HUDLayer",   "HUD",      "UI"};
    return kNames;
}

int SortingLayers::index(std::string_view name) {
    const auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    // Looked up once, on the first unknown name, and by name: "Default" is at 4 now, and the
    // fallback follows if layers are inserted before it.
    static const int kDefault = [] {
        const auto& all = names();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == "Default") return static_cast<int>(i);
        return 0;
    }();
    return kDefault;
}

}  // namespace engine
