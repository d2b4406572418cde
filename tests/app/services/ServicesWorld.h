#pragma once
// A headless world whose service hosts all point at a real maker server on 127.0.0.1. The ping
// hosts are empty, so every probe is decided by the reachability request and the server's
// faults decide the outcome.
//
// Time is stepped and never runs ahead of the network: before each frame the world waits for
// every request in flight to be answered, so how many frames a test takes does not depend on
// how busy the machine is. The network limits are generous for the same reason; a test of a
// stalled answer shortens the limit it means to hit (stallLimit).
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
        server->setStallSeconds(60);  // far past every limit below; stop() ends it early
        hosts().pointAllAt(server->baseUrl());
        hosts().set("ping", "");
        hosts().set("ping_cn", "");
        engine::Network& net = network();
        for (engine::WebRequestOptions* o : {&net.documentOptions, &net.probeOptions}) {
            o->connectTimeoutSeconds = 10;
            o->totalTimeoutSeconds = 10;
            o->lowSpeedSeconds = 10;
        }
        net.pingSeconds = 10;
    }

    // A short limit for requests the server is told to stall, so they end soon.
    static void stallLimit(engine::WebRequestOptions& o) {
        o.connectTimeoutSeconds = o.totalTimeoutSeconds = 0.5;
        o.lowSpeedSeconds = 1;
    }

    engine::ServiceHosts& hosts() { return w.engine.room<engine::ServiceHosts>(); }
    engine::Network& network() { return w.engine.room<engine::Network>(); }
    void startServices() { Brightfold::runStartupHooks(w.engine); }

    // Ticks frames until pred holds, at most maxFrames.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / testing_support::World::kFrame + 0.5f); ++i)
            frame();
    }
    // Waits for the answers in flight (the limits above end every request well within the
    // bound, which only keeps a broken test from hanging), then ticks one frame.
    void frame() {
        if (network().web().pendingCount() > 0) network().web().waitAll(60);
        w.frames(1);
    }

    // The server outlives the world: the engine closes its connections first, so the server
    // stops at once instead of waiting out their keep-alive.
    std::unique_ptr<farmbook::tools::MakerServer> server;
    testing_support::World w;
    bool started = false;
};

}  // namespace services_test
