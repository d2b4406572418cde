/*
 * Brings an engine up in a fixed order: components first, then the settings file if a folder is
 * given, and the hooks last, so that they find both in place.
 */
#include "app/AppStartup.h"

#include "app/AppComponents.h"
#include "app/services/StartupHooks.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

void startApp(engine::Engine& engine, const AppStartupOptions& options) {
    registerAppComponents(engine.registry());
    if (!options.dataDir.empty())
        engine.setSettings(engine::SettingsStore::openFile(options.dataDir));
    runStartupHooks(engine);
}

}  // namespace Brightfold
