/*
 * Starts a maker server on a port the system picks, points the engine's service hosts at its
 * address and hands the server to the caller, whose pointer keeps it running.
 */
#include "tools/maker/EmbeddedServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"

namespace farmbook::tools {

std::unique_ptr<MakerServer> startEmbeddedServices(engine::Engine& engine) {
    auto server = std::make_unique<MakerServer>();
    if (!server->start(0)) {
        engine::Log::error("EmbeddedServices: the maker server did not start; hosts unchanged");
        return nullptr;
    }
    // A returned text is the reason for failure; leaving here destroys the server, which stops it.
    if (auto why = engine.room<engine::ServiceHosts>().pointAllAt(server->baseUrl())) {
        engine::Log::error("EmbeddedServices: " + *why);
        return nullptr;
    }
    engine.trace().event("services").str("mode", "embedded").str("url", server->baseUrl()).end();
    return server;
}

}  // namespace farmbook::tools
