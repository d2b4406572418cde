#pragma once
// The app's native Android utility class: device facts and two device actions, answered from the
// given engine's device profile. Each call is synchronous. The app may also call a method by its
// name, as the native bridge does; an unknown name is logged and answers empty or false.
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace Brightfold {

class CommonUtils_Android {
public:
    CommonUtils_Android() = delete;

    // The device's language tag ("de-CH", "zh-Hant", "ja").
    static std::string _getLanguageCode(engine::Engine& engine);
    // The device's two-letter country code.
    static std::string _getCountryCode(engine::Engine& engine);
    // True when the device reports a usable network connection.
    static bool _isInternetConnectionAvailable(engine::Engine& engine);
    // True when an app with this package name is installed.
    static bool _filterInstalledApps(engine::Engine& engine, std::string_view packageName);
    // Hands an http or https address to the device's video player; other addresses are refused.
    static bool _playVideoFromURL(engine::Engine& engine, std::string_view url);

    static std::string callString(engine::Engine& engine, std::string_view method);
    static bool callBool(engine::Engine& engine, std::string_view method,
                         std::string_view argument = {});
};

}  // namespace Brightfold
