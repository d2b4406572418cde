/*
 * Runs one script from start to exit status. The setup steps each hand back an error text or
 * nothing, and the first error ends the run through usage(). Once the app has started, failures
 * are remembered instead of returned, so that quitting and closing the trace happen on both
 * outcomes.
 */
#include "player/runner/CommandLine.h"

#include <cstdio>
#include <memory>

#include "app/AppStartup.h"
#include "engine/core/Engine.h"
#include "player/runner/Runner.h"
#include "player/runner/RunnerOptions.h"
#include "player/runner/Script.h"
#include "player/runner/Session.h"
#include "tools/maker/MakerServer.h"

namespace runner {

namespace {

// Returns the exit status so that a caller can report and leave in one statement.
int usage(std::ostream& err, const std::string& message) {
    err << "farmbook-run: " << message << "\n"
        << "usage: farmbook-run [--scene NAME] [--screen WxH] [--dpi N] [--seed N] "
           "[--profile FILE]\n"
           "                    [--script FILE|-] [--trace FILE|-] [--data DIR] "
           "[--services none|embedded|URL]\n"
           "                    [--host NAME=ADDRESS]... [--maker-fault PATH=KIND]... "
           "[--realtime]\n";
    return 2;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& err) {
    RunnerOptions options;
    if (auto bad = parseArguments(args, options)) return usage(err, *bad);

    Script script;
    if (auto bad = readScript(options, script)) return usage(err, *bad);
    if (auto bad = prepareDataFolder(options)) return usage(err, *bad);

    std::unique_ptr<farmbook::tools::MakerServer> embedded;  // outlives the engine that calls it
    engine::Engine engine(engine::Engine::Options{{}, options.seed});
    if (auto bad = setUpDevice(options, engine.device())) return usage(err, *bad);
    std::FILE* traceFile = nullptr;
    if (auto bad = openTrace(options, engine, traceFile)) return usage(err, *bad);
    if (auto bad = startServices(options, engine, embedded)) {
        // The trace is open from here on, so this early return has to close it as the normal
        // ending does.
        closeTrace(engine, traceFile);
        return usage(err, *bad);
    }
    // The pointer is null when startServices made no server.
    applyMakerFaults(options, embedded.get());

    Brightfold::startApp(engine, {options.dataDir});
    std::optional<std::string> failed;
    if (!engine.loadSceneNow(options.scene)) {
        failed = sceneLoadFailure(engine, options.scene);
    } else {
        // The runner lives only in this block, so it is gone before the engine quits.
        Runner runner(engine);
        runner.paceToWallClock(options.realtime);
        if (auto bad = runner.run(script)) failed = "script " + *bad;
    }
    engine.quit();  // however the run ended, the app quits as it does on a device
    // Closed after quit(), so the trace is still open while the app shuts down.
    closeTrace(engine, traceFile);
    if (failed) {
        // Printed without the usage text, since the arguments themselves were accepted.
        err << "farmbook-run: " << *failed << "\n";
        return 2;
    }
    return 0;
}

}  // namespace runner
