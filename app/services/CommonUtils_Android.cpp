/*
 * Answers device questions from the engine's device profile and screens video addresses before
 * accepting them. Callers use the typed methods directly or go through callString and callBool,
 * which pick one by comparing its name, so text and yes/no results have separate entry points. The
 * class keeps no state of its own, so an answer reflects the profile at the time of the call.
 */
#include "app/services/CommonUtils_Android.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceProfile.h"

namespace Brightfold {

namespace {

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

std::string CommonUtils_Android::_getLanguageCode(engine::Engine& engine) {
    return engine.device().languageTag;
}

std::string CommonUtils_Android::_getCountryCode(engine::Engine& engine) {
    return engine.device().countryCode;
}

bool CommonUtils_Android::_isInternetConnectionAvailable(engine::Engine& engine) {
    // Any value other than "none" counts as connected, an empty one included.
    return engine.device().reachability != "none";
}

bool CommonUtils_Android::_filterInstalledApps(engine::Engine& engine,
                                               std::string_view packageName) {
    if (packageName.empty()) return false;
    const auto& installed = engine.device().installedPackages;
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

bool CommonUtils_Android::_playVideoFromURL(engine::Engine& engine, std::string_view url) {
    if (!isWebAddress(url)) {
        engine::Log::warning(
            "CommonUtils_Android: refused to play a video that is not a web "
            "address: \"" +
            std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    // An accepted address is recorded as a "video" trace event, and true reports that acceptance.
    engine.trace().event("video").str("path", url).end();
    return true;
}

std::string CommonUtils_Android::callString(engine::Engine& engine, std::string_view method) {
    if (method == "_getLanguageCode") return _getLanguageCode(engine);
    if (method == "_getCountryCode") return _getCountryCode(engine);
    engine::Log::error("CommonUtils_Android: no text method \"" + std::string(method) + "\"");
    return {};
}

// The connection query ignores the argument. False may mean no, refused or an unknown name; the
// last two also leave a log line.
bool CommonUtils_Android::callBool(engine::Engine& engine, std::string_view method,
                                   std::string_view argument) {
    if (method == "_isInternetConnectionAvailable") return _isInternetConnectionAvailable(engine);
    if (method == "_filterInstalledApps") return _filterInstalledApps(engine, argument);
    if (method == "_playVideoFromURL") return _playVideoFromURL(engine, argument);
    engine::Log::error("CommonUtils_Android: no bool method \"" + std::string(method) + "\"");
    return false;
}

}  // namespace Brightfold
