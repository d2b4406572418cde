#pragma once
// The web client of one engine, polled once a frame at the input phase, so request callbacks
// run inside the frame on the main thread. Also holds the limits of the app's two kinds of
// service call, read from config/services.json ("limits"); tests shorten them.
//
//   engine.room<Network>().web().get(url, engine.room<Network>().documentOptions, callback);
#include <memory>

#include "engine/net/WebClient.h"
#include "engine/net/WebRequestOptions.h"

namespace engine {

class Engine;

class Network {
public:
    // Made by the engine as its room; registers the per-frame poll.
    explicit Network(Engine& engine);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    WebClient& web() { return web_; }
    // Expires when the room goes, so holders of request ids can tell.
    std::weak_ptr<const int> lifeToken() const { return life_; }

    // Small remote documents (settings, promotion lists).
    WebRequestOptions documentOptions;
    // Reachability probes: one short HEAD request.
    WebRequestOptions probeOptions;
    // The time limit of one ping.
    double pingSeconds = 2.0;

private:
    void readLimits(Engine& engine);
    WebClient web_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace engine
