#pragma once
// A diagnostic to place in a scene: sends HEAD requests to the maker's home page (host
// "home_page"), one at a time and a new one each frame after the last has ended, and logs
// "Are we connected to the inter webs? True" (or False) after each. Independent of the monitor.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/WebResult.h"

namespace engine {
class WebCall;
}

namespace Brightfold {

class ConnectivityTest : public engine::Component {
public:
    // The request, the response and the error message of one request; all empty at first.
    struct RequestState {
        RequestState();
        ~RequestState();
        std::unique_ptr<engine::WebCall> webRequest;
        std::unique_ptr<engine::WebResult> webResponse;
        std::string errorMessage;
    };

    void update() override;
    void onDisable() override { busy_ = false; }  // its routine stops with it
    int completedChecks() const { return completed_; }

private:
    engine::Routine check();
    bool busy_ = false;
    int completed_ = 0;
};

}  // namespace Brightfold
