/*
 * Sets default limits for document requests and probes, lets the config file replace them one by
 * one, and hooks the web client's poll into the input phase. The defaults must be assigned before
 * readLimits runs, because it passes the current values on as fallbacks.
 */
#include "engine/platform/Network.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// A limit from the file when it is a positive number below the ceiling, else the default.
double limit(const nlohmann::json& limits, const char* key, double def, double ceiling) {
    // The ceiling itself is accepted: with 60, a value of 60 passes, while 0, 61 or a text logs an
    // error and gives def. A missing key gives def silently.
    auto it = limits.find(key);
    if (it == limits.end()) return def;
    if (!it->is_number() || it->get<double>() <= 0 || it->get<double>() > ceiling) {
        Log::error(std::string("Network: limit \"") + key + "\" must be a positive number up to " +
                   std::to_string(static_cast<long>(ceiling)) + "; using the default");
        return def;
    }
    return it->get<double>();
}

}  // namespace

Network::Network(Engine& engine) {
    documentOptions.connectTimeoutSeconds = 5;
    documentOptions.totalTimeoutSeconds = 10;
    documentOptions.lowSpeedSeconds = 5;
    documentOptions.maxBodyBytes = 256 * 1024;
    probeOptions.connectTimeoutSeconds = 2;
    probeOptions.totalTimeoutSeconds = 2;
    probeOptions.lowSpeedSeconds = 2;
    probeOptions.maxBodyBytes = 16 * 1024;
    probeOptions.maxRedirects = 0;  // the endpoint answers itself or not at all
    readLimits(engine);
    // The hook holds this pointer, so the object must stay at its address while the engine can
    // still run the hook.
    engine.addPhaseHook(Phase::Input, [this] { web_.poll(); });
}

void Network::readLimits(Engine& engine) {
    const nlohmann::json* doc = engine.resources().json(ServiceHosts::kConfigPath);
    if (!doc || !doc->is_object()) return;  // ServiceHosts reports the file
    auto it = doc->find("limits");
    if (it == doc->end() || !it->is_object()) return;
    const nlohmann::json& l = *it;
    documentOptions.connectTimeoutSeconds =
        limit(l, "document_connect_seconds", documentOptions.connectTimeoutSeconds, 60);
    documentOptions.totalTimeoutSeconds =
        limit(l, "document_total_seconds", documentOptions.totalTimeoutSeconds, 120);
    documentOptions.maxBodyBytes = static_cast<std::size_t>(
        limit(l, "document_max_bytes", static_cast<double>(documentOptions.maxBodyBytes),
              16.0 * 1024 * 1024));
    // One number sets three limits: 5 makes the probe's connect and total timeouts and pingSeconds
    // all 5, while lowSpeedSeconds keeps its 2.
    const double probe = limit(l, "probe_seconds", probeOptions.totalTimeoutSeconds, 30);
    probeOptions.connectTimeoutSeconds = probeOptions.totalTimeoutSeconds = probe;
    pingSeconds = probe;
}

}  // namespace engine
