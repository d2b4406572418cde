/*
 * Reads the device's reachability text, and any value but "none" counts as reachable.
 */
#include "app/services/BF_AbsConnectitivyChecker.h"

#include "engine/core/Engine.h"

namespace Brightfold {

bool BF_AbsConnectitivyChecker::platformReachable(engine::Engine& engine) {
    return engine.device().reachability != "none";
}

}  // namespace Brightfold
