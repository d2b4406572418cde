/*
 * Keeps the connection state current with a repeating probe and runs queued actions once it turns
 * to Connected. Each probe hands its answer to setState, which stores and announces it only if it
 * differs; flushWaitingActions listens to that announcement. Start-up, refresh, resume and a
 * change of checker all go through restartLoop, so a single loop does the probing.
 */
#include "app/services/BF_Connectivity.h"

#include <algorithm>

#include "app/services/BF_ConnectitivyCheckerPing.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brightfold {

const char* BF_Connectivity::ToString(ConnectivityState state) {
    switch (state) {
        case ConnectivityState::Unknown:
            return "Unknown";
        case ConnectivityState::Disconnected:
            return "Disconnected";
        case ConnectivityState::Connected:
            return "Connected";
    }
    return "Unknown";
}

void BF_Connectivity::AwakeSingleton() {
    connectivityChecker = std::make_shared<BF_ConnectitivyCheckerPing>();
    // Held by the monitor's own event, so it lasts as long as the monitor.
    OnConnectivityStateChange.connect([this](ConnectivityState s) { flushWaitingActions(s); })
        .release();
    // Comes last: the loop reads its intervals from the checker, and the flush must be connected
    // before a probe can announce a change.
    restartLoop();
}

void BF_Connectivity::restartLoop() {
    // The old loop is stopped first, so two loops never probe side by side. The handle is empty on
    // the first call.
    if (connectivityLoop) stopRoutine(connectivityLoop);
    connectivityLoop = startRoutine(probeLoop(connectivityChecker));
}

void BF_Connectivity::ForceRefresh() { restartLoop(); }

void BF_Connectivity::ForceConcreteConnectivityChecker(
    std::shared_ptr<BF_AbsConnectitivyChecker> checker) {
    // A null checker is refused before the running loop is touched, as probeLoop dereferences it
    // straight away.
    if (!checker) {
        engine::Log::error("Connectivity: no checker given; keeping the current one");
        return;
    }
    connectivityChecker = std::move(checker);
    restartLoop();
}

void BF_Connectivity::onApplicationPause(bool paused) {
    // The connection may have changed during the pause, so resuming probes at once instead of
    // waiting out the interval.
    if (!paused) ForceRefresh();
}

// The loop keeps its own hold on the checker, so a checker replaced mid-probe lives until the
// stopped loop has let go of it.
engine::Routine BF_Connectivity::probeLoop(std::shared_ptr<BF_AbsConnectitivyChecker> checker) {
    // Read once per loop, so intervals that change later take effect at the next restart.
    const float whenConnected = checker->UpdateIntervalWhenConnected();
    const float whenDisconnected = checker->UpdateIntervalWhenDisconnected();
    for (;;) {
        // Named, not a temporary of the await: g++ 12 destroys such temporaries twice.
        engine::Routine one = probe(checker);
        co_await one;
        // Fires after every finished probe, changed state or not, and after any state change event
        // of that probe.
        OnConnectivityRefresh.invoke();
        co_await engine::realSeconds(IsInternetConnectionAvailable() ? whenConnected
                                                                     : whenDisconnected);
    }
}

engine::Routine BF_Connectivity::probe(std::shared_ptr<BF_AbsConnectitivyChecker> checker) {
    // Shared with the callback, so the callback can still write to it if this routine is stopped
    // first. It starts as false, so a checker that ends without answering counts as disconnected.
    auto result = std::make_shared<bool>(false);
    BF_AbsConnectitivyChecker::ResultAction store = [result](bool connected) {
        *result = connected;
    };
    engine::Routine asking = checker->GetInternetConnectionAsync(*engine(), store);
    co_await asking;
    setState(*result ? ConnectivityState::Connected : ConnectivityState::Disconnected);
}

void BF_Connectivity::setState(ConnectivityState state) {
    const ConnectivityState old = currentConnectivityState;
    if (state == old) return;
    // Stored before the event is invoked, because flushWaitingActions checks the current state and
    // would otherwise run nothing.
    currentConnectivityState = state;
    engine::Log::info(std::string("Connectivity: Connectivity status changed from ") +
                      ToString(old) + " to " + ToString(state));
    if (engine::Engine* e = engine())
        e->trace()
            .event("connectivity")
            .str("from", ToString(old))
            .str("to", ToString(state))
            .end();
    OnConnectivityStateChange.invoke(state);
}

BF_Connectivity::WaitingActionHandle BF_Connectivity::WhenInternetConnectionAvailable(
    Action action, const std::string& id) {
    if (!id.empty()) RemoveWaitingAction(id);
    // Tested after the removal above, so an empty action with an id just withdraws the one waiting
    // under it.
    if (!action) return 0;
    if (IsInternetConnectionAvailable()) {
        action();
        return 0;
    }
    if (!id.empty()) {
        WaitingActionsByID.emplace_back(id, std::move(action));
        return 0;
    }
    // The counter is raised before use, so the first handle is 1 and 0 stays free to mean none.
    WaitingActionsWithoutID.emplace_back(++lastHandle, std::move(action));
    return lastHandle;
}

void BF_Connectivity::RemoveWaitingAction(WaitingActionHandle handle) {
    std::erase_if(WaitingActionsWithoutID, [handle](const auto& a) { return a.first == handle; });
}

void BF_Connectivity::RemoveWaitingAction(const std::string& id) {
    std::erase_if(WaitingActionsByID, [&id](const auto& a) { return a.first == id; });
}

std::size_t BF_Connectivity::WaitingActionCount() const {
    return WaitingActionsByID.size() + WaitingActionsWithoutID.size();
}

// Actions with an id run before those without, whichever was queued first. What a stopped flush
// leaves behind stays queued for the next change to Connected.
void BF_Connectivity::flushWaitingActions(ConnectivityState state) {
    if (state != ConnectivityState::Connected) return;
    // One at a time from the front, so an action that withdraws or replaces another waiting
    // one is honoured, and a probe that finds the connection gone mid-way stops the flush.
    while (!WaitingActionsByID.empty() && IsInternetConnectionAvailable()) {
        // Moved out and erased before it runs, since the action may itself change this list and
        // would otherwise invalidate the entry being run.
        Action action = std::move(WaitingActionsByID.front().second);
        WaitingActionsByID.erase(WaitingActionsByID.begin());
        action();
    }
    while (!WaitingActionsWithoutID.empty() && IsInternetConnectionAvailable()) {
        Action action = std::move(WaitingActionsWithoutID.front().second);
        WaitingActionsWithoutID.erase(WaitingActionsWithoutID.begin());
        action();
    }
}

}  // namespace Brightfold
