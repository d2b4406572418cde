#pragma once
// The app-wide answer to "is the internet reachable now?": a probe loop (one probe, then 10 s
// while connected or 5 s while not, of real time) and the actions waiting for a connection,
// which run in order the moment a probe finds one. Everything that needs the network asks here.
//
//   BF_Connectivity::I(engine)->WhenInternetConnectionAvailable([] { download(); }, "promo");
//
// Before the first probe has finished the state is Unknown, which counts as not connected.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/EventList.h"
#include "app/services/BF_AbsConnectitivyChecker.h"
#include "app/services/BrightSingletonLazy.h"
#include "engine/core/Routine.h"

namespace Brightfold {

class BF_Connectivity : public BrightSingletonLazy<BF_Connectivity> {
public:
    static const char* TypeName() { return "BF_Connectivity"; }

    enum class ConnectivityState { Unknown = 0, Disconnected = 1, Connected = 2 };
    static const char* ToString(ConnectivityState state);

    using Action = std::function<void()>;
    // Names one waiting action without an id, for RemoveWaitingAction; 0 for none.
    using WaitingActionHandle = std::uint64_t;

    ConnectivityState CurrentConnectivityState() const { return currentConnectivityState; }
    bool IsInternetConnectionAvailable() const {
        return currentConnectivityState == ConnectivityState::Connected;
    }

    // Runs the action now when connected, else at the next change to Connected. An action
    // waiting under the same non-empty id is replaced (even when the new one runs at once).
    // The handle names an action queued without an id (0 otherwise).
    WaitingActionHandle WhenInternetConnectionAvailable(Action action, const std::string& id = "");
    void RemoveWaitingAction(WaitingActionHandle handle);
    void RemoveWaitingAction(const std::string& id);
    std::size_t WaitingActionCount() const;

    // Restarts the probe loop, so a probe starts at once.
    void ForceRefresh();
    // Uses another checker from now on and restarts the probe loop.
    void ForceConcreteConnectivityChecker(std::shared_ptr<BF_AbsConnectitivyChecker> checker);
    const BF_AbsConnectitivyChecker* Checker() const { return connectivityChecker.get(); }

    EventList<> OnConnectivityRefresh;
    EventList<ConnectivityState> OnConnectivityStateChange;

    void AwakeSingleton() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine probeLoop(std::shared_ptr<BF_AbsConnectitivyChecker> checker);
    engine::Routine probe(std::shared_ptr<BF_AbsConnectitivyChecker> checker);
    void setState(ConnectivityState state);
    void flushWaitingActions(ConnectivityState state);
    void restartLoop();

    ConnectivityState currentConnectivityState = ConnectivityState::Unknown;
    std::shared_ptr<BF_AbsConnectitivyChecker> connectivityChecker;
    engine::RoutineHandle connectivityLoop;
    // Both in the order given; a replaced id goes to the end.
    std::vector<std::pair<WaitingActionHandle, Action>> WaitingActionsWithoutID;
    std::vector<std::pair<std::string, Action>> WaitingActionsByID;
    WaitingActionHandle lastHandle = 0;
};

}  // namespace Brightfold
