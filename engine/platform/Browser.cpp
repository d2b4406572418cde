#include "engine/platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The length of the scheme prefix when the address starts with an openable one, else 0.
std::size_t schemeLength(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (url.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        if (same) return scheme.size();
    }
    return 0;
}

}  // namespace

bool Browser::isOpenable(std::string_view url) {
    const std::size_t at = schemeLength(url);
    if (at == 0 || url.size() <= at || url.size() > kMaxLength) return false;
    // Blanks and control characters could split the address where the platform hands it on.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Browser::openURL(std::string_view url) {
    if (!isOpenable(url)) {
        Log::warning("Browser: refused to open \"" + std::string(url.substr(0, 200)) +
                     "\": only http, https and store addresses are opened");
        return false;
    }
    const std::string address(url);
    engine_.trace().event("open_url").str("url", address).end();
    if (handler_) handler_(address);
    return true;
}

}  // namespace engine
