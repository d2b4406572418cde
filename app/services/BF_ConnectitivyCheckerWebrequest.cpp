/*
 * Judges the connection by the status of one web request, polled once a frame. Each path calls
 * resultAction once before the routine ends.
 */
#include "app/services/BF_ConnectitivyCheckerWebrequest.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/platform/WebCall.h"

namespace Brightfold {

std::string BF_ConnectitivyCheckerWebrequest::ReachabilityURL(engine::Engine& engine) {
    const std::string host = engine.room<engine::ServiceHosts>().address("reachability");
    // An empty host must stay empty: with PATH added, the url.empty() test below would no longer
    // catch it.
    return host.empty() ? std::string() : host + PATH;
}

engine::Routine BF_ConnectitivyCheckerWebrequest::GetInternetConnectionAsync(
    engine::Engine& engine, ResultAction resultAction) {
    const std::string url = ReachabilityURL(engine);
    if (!platformReachable(engine) || url.empty()) {  // no endpoint: no service to reach
        resultAction(false);
        co_return;
    }
    engine::Network& net = engine.room<engine::Network>();
    engine::WebCall call(net);
    call.head(url, net.probeOptions);
    while (!call.done()) co_await engine::nextFrame();
    // Other statuses, even a 200, count as not connected.
    resultAction(call.result().status == 202);
}

}  // namespace Brightfold
