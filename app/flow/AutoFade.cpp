#include "app/flow/AutoFade.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

void AutoFade::LoadLevel(engine::Engine& engine, std::string_view aLevelName, float, float,
                         engine::Color, bool) {
    engine.settings().setString("nextLevel", std::string(aLevelName));
    engine.loadScene(aLevelName);
}

void AutoFade::ShowFade(engine::Engine&, float, float, engine::Color,
                        std::function<void()> alternativeAction) {
    if (alternativeAction) alternativeAction();
}

bool AutoFade::Fading(engine::Engine&) { return false; }

}  // namespace Brightfold
