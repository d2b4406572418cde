#include "app/audio/SoundComponents.h"

#include "app/audio/GameMusic.h"
#include "app/audio/GameSettings.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerSoundComponents(engine::ComponentRegistry& r) {
    r.add<GameMusic>("GameMusic");
    r.add<GameSettings>("GameSettings")
        .field("scaleButtonOnTouch", &GameSettings::scaleButtonOnTouch);
}

}  // namespace Brightfold
