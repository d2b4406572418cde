#pragma once
// The class-wide start-up hooks: create the app-wide services before the first scene starts.
// Called once by the app start, after the stored settings are open.
namespace engine {
class Engine;
}  // namespace engine

namespace Brightfold {

// The service adapter, the connectivity monitor and both remote settings; points the analytics
// events file at the settings' data folder.
void runStartupHooks(engine::Engine& engine);

}  // namespace Brightfold
