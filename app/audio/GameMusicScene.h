#pragma once
// In each game scene: stops the loading screen's plop and, with music on, switches the music to
// the game theme once (fade out, switch, fade in over MUSIC_FADE each). The game theme then plays
// on in every scene for the rest of the run.
#include "engine/core/Component.h"

namespace Brightfold {

class GameMusicScene : public engine::Component {
public:
    static constexpr float MUSIC_FADE = 0.5f;

    void start() override;
};

}  // namespace Brightfold
