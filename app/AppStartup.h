#pragma once
// Prepares an engine to run the picture book: registers every component, opens the stored
// settings in the data folder, and runs the start-up hooks that create the app-wide services
// before the first scene starts.
#include <filesystem>

namespace engine {
class Engine;
}

namespace Brightfold {

struct AppStartupOptions {
    std::filesystem::path dataDir;  // empty: settings stay in memory
};

void startApp(engine::Engine& engine, const AppStartupOptions& options);

}  // namespace Brightfold
