/*
 * Repeats a connectivity probe for as long as the component is updated. Each update starts the
 * check routine unless busy_ is set; the routine sends a HEAD request, waits frame by frame, logs
 * the outcome, then clears busy_ so that a later update can begin again.
 */
#include "app/services/ConnectivityTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/platform/WebCall.h"

namespace Brightfold {

ConnectivityTest::RequestState::RequestState() = default;
ConnectivityTest::RequestState::~RequestState() = default;

// One request in flight at most: a request every frame would pile up while the network is slow.
void ConnectivityTest::update() {
    if (!busy_) startRoutine(check());
}

engine::Routine ConnectivityTest::check() {
    engine::Engine* e = engine();
    if (!e) co_return;
    // Set after the engine test, since an early exit with the flag raised would block later
    // checks.
    busy_ = true;
    engine::Network& net = e->room<engine::Network>();
    // Lives in the coroutine's frame, so the request survives the waits below.
    RequestState state;
    state.webRequest = std::make_unique<engine::WebCall>(net);
    state.webRequest->head(e->room<engine::ServiceHosts>().address("home_page") + "/",
                           net.probeOptions);
    while (!state.webRequest->done()) co_await engine::nextFrame();
    state.webResponse = std::make_unique<engine::WebResult>(state.webRequest->result());
    state.errorMessage = state.webResponse->error;
    engine::Log::info(std::string("Are we connected to the inter webs? ") +
                      (state.errorMessage.empty() ? "True" : "False"));
    ++completed_;
    busy_ = false;
}

}  // namespace Brightfold
