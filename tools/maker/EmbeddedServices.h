#pragma once
// The maker's services on this machine: starts the embedded server on a free loopback port and
// points every service host of the engine at it (ping hosts at 127.0.0.1), so a run talks to
// real HTTP without leaving the device.
//
//   auto services = farmbook::tools::startEmbeddedServices(engine);   // before startApp()
//   if (!services) ... // logged; the hosts are unchanged
//
// Keep the server alive as long as the engine runs (declare it before the engine).
#include <memory>

#include "tools/maker/MakerServer.h"

namespace engine {
class Engine;
}

namespace farmbook::tools {

// Null (logged) when the server cannot start.
std::unique_ptr<MakerServer> startEmbeddedServices(engine::Engine& engine);

}  // namespace farmbook::tools
