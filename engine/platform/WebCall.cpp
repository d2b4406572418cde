/*
 * Starts one GET or HEAD request and lets its holder poll for the end. The answer is written into
 * a shared state that the callback holds only weakly, so one that comes after the holder is gone
 * is dropped. begin() must pass before the network is used.
 */
#include "engine/platform/WebCall.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"

namespace engine {

WebCall::WebCall(Network& network) : network_(network), networkLife_(network.lifeToken()) {}

WebCall::~WebCall() {
    // The life token is checked before network_ is touched, since that reference dangles once the
    // network is gone.
    if (id_ && !state_->done && !networkLife_.expired()) network_.web().cancel(id_);
}

bool WebCall::begin() {
    if (id_ != 0 || state_->done) {
        Log::error("WebCall: a call object makes one request");
        return false;
    }
    if (networkLife_.expired()) {  // ends at once, so no one waits for it
        state_->result.error = "the engine's network is gone";
        state_->done = true;
        return false;
    }
    return true;
}

void WebCall::get(const std::string& url, const WebRequestOptions& options) {
    if (!begin()) return;
    std::weak_ptr<State> state = state_;
    id_ = network_.web().get(url, options, [state](const WebResult& r) {
        if (auto s = state.lock()) s->result = r, s->done = true;
    });
}

void WebCall::head(const std::string& url, const WebRequestOptions& options) {
    if (!begin()) return;
    std::weak_ptr<State> state = state_;
    id_ = network_.web().head(url, options, [state](const WebResult& r) {
        if (auto s = state.lock()) s->result = r, s->done = true;
    });
}

}  // namespace engine
