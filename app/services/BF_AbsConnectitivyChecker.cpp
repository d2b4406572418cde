#include "app/services/BF_AbsConnectitivyChecker.h"

#include "engine/core/Engine.h"

namespace Brightfold {

bool BF_AbsConnectitivyChecker::platformReachable() {
    engine::Engine* e = engine::Engine::current();
    return e && e->device().reachability != "none";
}

}  // namespace Brightfold
