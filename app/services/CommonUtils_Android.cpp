#include "app/services/CommonUtils_Android.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceProfile.h"

namespace Brightfold {

namespace {

const engine::DeviceProfile& device() {
    static const engine::DeviceProfile fallback;
    engine::Engine* e = engine::Engine::current();
    return e ? e->device() : fallback;
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Only web addresses reach the player; anything else could open a local file or another app.
bool isWebAddress(std::string_view url) {
    const bool http = startsWithIgnoringCase(url, "http://");
    const bool https = startsWithIgnoringCase(url, "https://");
    const size_t hostAt = http ? 7 : 8;
    return (http || https) && url.size() > hostAt &&
           url.find_first_of(" \t\r\n", hostAt) == std::string_view::npos;
}

}  // namespace

std::string CommonUtils_Android::_getLanguageCode() { return device().languageTag; }

std::string CommonUtils_Android::_getCountryCode() { return device().countryCode; }

bool CommonUtils_Android::_isInternetConnectionAvailable() {
    return device().reachability != "none";
}

bool CommonUtils_Android::_filterInstalledApps(std::string_view packageName) {
    if (packageName.empty()) return false;
    const auto& installed = device().installedPackages;
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

bool CommonUtils_Android::_playVideoFromURL(std::string_view url) {
    if (!isWebAddress(url)) {
        engine::Log::warning(
            "CommonUtils_Android: refused to play a video that is not a web "
            "address: \"" +
            std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    if (engine::Engine* e = engine::Engine::current())
        e->trace().event("video").str("path", url).end();
    return true;
}

std::string CommonUtils_Android::callString(std::string_view method) {
    if (method == "_getLanguageCode") return _getLanguageCode();
    if (method == "_getCountryCode") return _getCountryCode();
    engine::Log::error("CommonUtils_Android: no text method \"" + std::string(method) + "\"");
    return {};
}

bool CommonUtils_Android::callBool(std::string_view method, std::string_view argument) {
    if (method == "_isInternetConnectionAvailable") return _isInternetConnectionAvailable();
    if (method == "_filterInstalledApps") return _filterInstalledApps(argument);
    if (method == "_playVideoFromURL") return _playVideoFromURL(argument);
    engine::Log::error("CommonUtils_Android: no bool method \"" + std::string(method) + "\"");
    return false;
}

}  // namespace Brightfold
