#pragma once
// Asynchronous web requests (GET, HEAD, texture download) for the frame loop.
// Nothing here waits: the engine calls poll() once per frame, which moves the transfers on
// and runs the callbacks of finished requests on the calling (main) thread. Only http and
// https addresses are fetched, also across redirects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequestOptions.h"
#include "engine/net/WebResult.h"

namespace engine {

class WebClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const WebResult&)>;

    WebClient();
    // Drops every request still running; their callbacks never run.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Each returns an id (never 0). The callback runs exactly once, from a later poll(),
    // unless the request is cancelled first; even a refused address is reported there.
    RequestId get(const std::string& url, const WebRequestOptions& options, Callback callback);
    RequestId head(const std::string& url, const WebRequestOptions& options, Callback callback);
    // The raw image bytes and their content type; decoding is the caller's part.
    RequestId downloadTexture(const std::string& url, const WebRequestOptions& options,
                              Callback callback);

    // Stops a request; its callback will not run. False when it is not pending.
    bool cancel(RequestId id);

    // Non-blocking: advances the transfers and runs the callbacks of finished requests.
    void poll();

    bool isPending(RequestId id) const;
    std::size_t pendingCount() const;

    // For tests and tools, never inside a frame: polls, waiting on the sockets in between,
    // until nothing is pending or maxWallSeconds have passed. True when nothing is pending.
    bool waitAll(double maxWallSeconds);

    static bool isAllowedUrl(const std::string& url);

private:
    struct Request;
    enum class Method { Get, Head };

    RequestId start(Method method, const std::string& url, const WebRequestOptions& options,
                    Callback callback);
    void collectFinished();
    void deliverReady();
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);

    void* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::vector<std::unique_ptr<Request>> running_;
    std::vector<std::unique_ptr<Request>> ready_;
    bool delivering_ = false;
};

}  // namespace engine
