/*
 * Runs once on start, loading the device language's texts and resetting the stored previous scene.
 */
#include "app/flow/GameInitialSettings.h"

#include "app/audio/StoredKeys.h"
#include "app/text/LanguageCodes.h"
#include "app/text/TextLocalization.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

void GameInitialSettings::start() {
    TextLocalization::LoadLanguage(*engine(), LanguageCodes::getLanguage(*engine()));
    // Replaces any value already stored, so a scene noted earlier is not taken for the previous
    // one.
    engine()->settings().setString(StoredKeys::PREVIOUS_SCENE, StoredKeys::START_SCENE);
}

}  // namespace Brightfold
