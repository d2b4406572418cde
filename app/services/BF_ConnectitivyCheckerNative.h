#pragma once
// Asks the native Android utility class whether the device has a usable connection.
#include "app/services/BF_AbsConnectitivyChecker.h"

namespace Brightfold {

class BF_ConnectitivyCheckerNative : public BF_AbsConnectitivyChecker {
public:
    engine::Routine GetInternetConnectionAsync(engine::Engine& engine,
                                               ResultAction resultAction) override;
};

}  // namespace Brightfold
