#pragma once
// A headless world whose service hosts all point at a real maker server on 127.0.0.1, with
// short network limits. The ping hosts are empty, so every probe is decided by the reachability
// request and the server's faults decide the outcome.
#include <functional>
#include <memory>
#include <string>

#include "app/services/StartupHooks.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"
#include "tests/support/World.h"
#include "tools/maker/MakerServer.h"

namespace services_test {

class ServicesWorld {
public:
    explicit ServicesWorld(const std::string& makerContentDir = {})
        : server(std::make_unique<farmbook::tools::MakerServer>(makerContentDir)) {
        started = server->start();
        server->setStallSeconds(5);  // far past every limit below; stop() ends it early
        hosts().pointAllAt(server->baseUrl());
        hosts().set("ping", "");
        hosts().set("ping_cn", "");
        engine::Network& net = network();
        for (engine::WebRequestOptions* o : {&net.documentOptions, &net.probeOptions}) {
            o->connectTimeoutSeconds = 0.5;
            o->totalTimeoutSeconds = 0.5;
            o->lowSpeedSeconds = 1;
        }
        net.pingSeconds = 0.5;
    }

    engine::ServiceHosts& hosts() { return w.engine.room<engine::ServiceHosts>(); }
    engine::Network& network() { return w.engine.room<engine::Network>(); }
    void startServices() { Brightfold::runStartupHooks(w.engine); }

    // Ticks frames until pred holds, at most maxFrames. The network completes on the wall
    // clock, so between frames it waits briefly on the sockets of pending requests.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (network().web().pendingCount() > 0) network().web().waitAll(0.005);
            w.frames(1);
        }
        return pred();
    }

    // The server outlives the world: the engine closes its connections first, so the server
    // stops at once instead of waiting out their keep-alive.
    std::unique_ptr<farmbook::tools::MakerServer> server;
    testing_support::World w;
    bool started = false;
};

}  // namespace services_test
