#include "app/audio/SoundComponents.h"

#include "app/audio/GameMusic.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerSoundComponents(engine::ComponentRegistry& r) { r.add<GameMusic>("GameMusic"); }

}  // namespace Brightfold
