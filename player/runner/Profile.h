#pragma once
// Device profiles for --profile: one JSON object whose fields set the device a run plays on.
//
//   {"screen": [2340, 1080], "dpi": 420, "safeArea": [80, 0, 2180, 1080],
//    "platform": "Android", "androidApiLevel": 30, "languageTag": "de-DE", "countryCode": "DE",
//    "model": "Pixel 5", "orientation": "LandscapeLeft", "reachability": "wifi",
//    "installedPackages": ["com.example.app"]}
//
// Every field is optional; a field the device does not have, or a value of the wrong kind or
// out of range, refuses the whole profile with one line naming the field.
#include <string>

namespace engine {
struct DeviceProfile;
}

namespace runner {

// The longest screen side a run accepts (what the renderer can draw in one picture).
constexpr int kMaxScreenSide = 8192;

// Reads a profile document into p; returns what is wrong ("\"dpi\": expected ..."), empty when
// fine. p is changed only when the whole document is fine.
std::string applyProfile(const std::string& text, engine::DeviceProfile& p);

}  // namespace runner
