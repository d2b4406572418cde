#include "app/services/BF_ConnectitivyCheckerPing.h"

#include <cctype>

#include "app/text/LanguageCodes.h"
#include "engine/core/Engine.h"
#include "engine/net/Ping.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"

namespace Brightfold {

BF_ConnectitivyCheckerPing::BF_ConnectitivyCheckerPing()
    : fallbackConnectivityChecker(std::make_unique<BF_ConnectitivyCheckerWebrequest>()) {}

std::string BF_ConnectitivyCheckerPing::GetPingAddress(engine::Engine& engine) {
    const std::string country = LanguageCodes::getCountryCode(engine);
    const bool china = country.size() >= 2 &&
                       std::tolower(static_cast<unsigned char>(country[0])) == 'c' &&
                       std::tolower(static_cast<unsigned char>(country[1])) == 'n';
    return engine.room<engine::ServiceHosts>().address(china ? "ping_cn" : "ping");
}

engine::Routine BF_ConnectitivyCheckerPing::GetInternetConnectionAsync(engine::Engine& engine,
                                                                       ResultAction resultAction) {
    if (!platformReachable(engine)) {
        resultAction(false);
        co_return;
    }
    // The limit runs on the wall clock, as the network does: a headless run that steps frames
    // faster than real time must not cut a ping short.
    engine::Ping ping(GetPingAddress(engine), engine.room<engine::Network>().pingSeconds);
    while (!ping.poll()) co_await engine::nextFrame();
    if (ping.time() >= 0) {
        resultAction(true);
        co_return;
    }
    if (!fallbackConnectivityChecker) {
        resultAction(false);
        co_return;
    }
    // Named, not a temporary of the await: g++ 12 destroys such temporaries twice.
    engine::Routine fallback =
        fallbackConnectivityChecker->GetInternetConnectionAsync(engine, resultAction);
    co_await fallback;
}

}  // namespace Brightfold
