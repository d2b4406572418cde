#pragma once
// How the connectivity monitor finds out whether the internet is reachable from an engine: one
// probe is a timed routine that calls its result action exactly once, with true or false, and
// then ends.
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Engine;
}

namespace Brightfold {

class BF_AbsConnectitivyChecker {
public:
    using ResultAction = std::function<void(bool connected)>;

    virtual ~BF_AbsConnectitivyChecker() = default;

    virtual float UpdateIntervalWhenConnected() const { return 10; }
    virtual float UpdateIntervalWhenDisconnected() const { return 5; }
    // The routine holds the checker by pointer: keep the checker alive until it has ended.
    virtual engine::Routine GetInternetConnectionAsync(engine::Engine& engine,
                                                       ResultAction resultAction) = 0;

protected:
    // False when the engine's device reports no network at all.
    static bool platformReachable(engine::Engine& engine);
};

}  // namespace Brightfold
