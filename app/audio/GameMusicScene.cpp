/*
 * Silences the loading plop, then asks the GameMusic object for the theme change, whose routine
 * runs there and not on this component. Without that object, its source or music switched on, the
 * current theme stays.
 */
#include "app/audio/GameMusicScene.h"

#include <string>

#include "app/audio/GameMusic.h"
#include "app/audio/GameSettings.h"
#include "app/flow/PlopSound.h"
#include "engine/core/Engine.h"

namespace Brightfold {

void GameMusicScene::start() {
    engine::Engine& e = *engine();
    if (engine::GameObject* plop = e.find(PlopSound::OBJECT_NAME))
        if (PlopSound* sound = plop->getComponent<PlopSound>()) sound->Stop();
    engine::GameObject* object = e.find("GameMusic");
    GameMusic* music = object ? object->getComponent<GameMusic>() : nullptr;
    if (!music || !music->audioSource || !GameSettings::settingMusicIsOn(*engine())) return;
    const std::string gameTheme = std::string(GameMusic::MUSIC_PATH) + GameMusic::MUSIC_GAME_SCENES;
    // The source holds folder plus name, so the compare needs the full path, while switchTheme
    // adds the folder itself.
    if (music->audioSource->clip == gameTheme) return;
    music->switchTheme(GameMusic::MUSIC_GAME_SCENES, MUSIC_FADE);
}

}  // namespace Brightfold
