#pragma once
// The default probe: one ICMP ping to a public host (the "ping_cn" host for devices in China,
// else "ping"), bounded by the network's ping limit (2 s); when it gets no answer, the
// reachability request of the web-request checker decides.
#include <memory>
#include <string>

#include "app/services/BF_AbsConnectitivyChecker.h"
#include "app/services/BF_ConnectitivyCheckerWebrequest.h"

namespace Brightfold {

class BF_ConnectitivyCheckerPing : public BF_AbsConnectitivyChecker {
public:
    BF_ConnectitivyCheckerPing();

    std::unique_ptr<BF_AbsConnectitivyChecker> fallbackConnectivityChecker;

    static std::string GetPingAddress(engine::Engine& engine);
    engine::Routine GetInternetConnectionAsync(engine::Engine& engine,
                                               ResultAction resultAction) override;
};

}  // namespace Brightfold
