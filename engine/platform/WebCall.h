#pragma once
// One web request held by a timed routine: started through the engine's network, read with
// done()/result() frame by frame, and cancelled if the holder goes first (a routine stopped with
// its object), so no callback outlives the one who asked.
//
//   WebCall call(engine.room<Network>());
//   call.get(url, engine.room<Network>().documentOptions);
//   while (!call.done()) co_await nextFrame();
//   use(call.result());
#include <memory>
#include <string>

#include "engine/net/WebRequestOptions.h"
#include "engine/net/WebResult.h"

namespace engine {

class Network;

class WebCall {
public:
    explicit WebCall(Network& network);
    ~WebCall();
    WebCall(const WebCall&) = delete;
    WebCall& operator=(const WebCall&) = delete;

    // One request per call object; a second start is refused (logged) and changes nothing.
    void get(const std::string& url, const WebRequestOptions& options);
    void head(const std::string& url, const WebRequestOptions& options);

    bool started() const { return id_ != 0; }
    bool done() const { return state_->done; }
    // Empty until done.
    const WebResult& result() const { return state_->result; }

private:
    struct State {
        bool done = false;
        WebResult result;
    };
    bool begin();

    Network& network_;
    std::weak_ptr<const int> networkLife_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    unsigned long long id_ = 0;
};

}  // namespace engine
