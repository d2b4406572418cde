#pragma once
// What the app may ask of the device it runs on: the screen, the platform and the locale.
// Headless runs and tests choose one; the player fills the screen from its window.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DeviceProfile {
    int screenWidth = 1024;
    int screenHeight = 768;
    float dpi = 160;
    Rect safeArea{0, 0, 1024, 768};  // pixels, origin at the bottom left
    std::string orientation = "LandscapeLeft";
    std::string platform = "Android";
    int androidApiLevel = 29;
    std::string languageTag = "en-US";
    std::string countryCode = "US";
    std::string model = "Desktop";
    std::vector<std::string> installedPackages;
    std::string reachability = "wifi";  // "none", "wifi" or "carrier"
    // The gravity vector the gyroscope measures (a tilt sets it); apps read gravity(), which is
    // zero until one of them switches the gyroscope on.
    Vec3 gyroscopeGravity{0, 0, -1};
    bool gyroscopeEnabled = false;

    Vec3 gravity() const { return gyroscopeEnabled ? gyroscopeGravity : Vec3{}; }

    float aspectRatio() const {
        const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
        if (w <= 0 || h <= 0) return 1;
        return w > h ? w / h : h / w;
    }
    // Sets the screen size and a full-screen safe area.
    void setScreen(int width, int height) {
        screenWidth = width;
        screenHeight = height;
        safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
};

}  // namespace engine
