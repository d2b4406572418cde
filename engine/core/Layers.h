#pragma once
// Named object layers; cameras and hit tests select objects by layer masks.
#include <optional>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int HUDController = 8;

    static std::optional<int> fromName(std::string_view name) {
        if (name == "Default") return Default;
        if (name == "TransparentFX") return 1;
        if (name == "Ignore Raycast") return 2;
        if (name == "Water") return 4;
        if (name == "UI") return UI;
        if (name == "HUDControllerLayer") return HUDController;
        return std::nullopt;
    }
    static constexpr unsigned mask(int layer) { return 1u << layer; }
};

}  // namespace engine
