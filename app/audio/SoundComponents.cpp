#include "app/audio/SoundComponents.h"

#include "app/audio/GameMusic.h"
#include "app/audio/GameMusicScene.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerSoundComponents(engine::ComponentRegistry& r) {
    r.add<GameMusic>("GameMusic").field("audioSource", &GameMusic::audioSource);
    r.add<GameMusicScene>("GameMusicScene");
}

}  // namespace Brightfold
