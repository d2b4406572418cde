#pragma once
// Probes with one HEAD request to the maker's reachability endpoint ("/reachability.php" on the
// host "reachability"): connected exactly when it answers 202. The request is bounded by the
// network's probe limits (2 s).
#include <string>

#include "app/services/BF_AbsConnectitivyChecker.h"

namespace Brightfold {

class BF_ConnectitivyCheckerWebrequest : public BF_AbsConnectitivyChecker {
public:
    static constexpr const char* PATH = "/reachability.php";
    // Empty when the host is: the probe then answers false without a request.
    static std::string ReachabilityURL(engine::Engine& engine);

    engine::Routine GetInternetConnectionAsync(engine::Engine& engine,
                                               ResultAction resultAction) override;
};

}  // namespace Brightfold
