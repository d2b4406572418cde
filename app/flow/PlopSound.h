#pragma once
// The loading screen's looping plop, on the object "PloppSound" of "LoadingScreen". The first one
// to wake is the instance and survives scene loads, so the loop goes on into the arriving scene,
// whose music switch (or, failing that, the transition) stops it and destroys the object; a
// later one destroys itself on waking.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class PlopSound : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "PloppSound";
    static constexpr const char* CLIP = "Sounds/General/plopp_loading_scene_loop";

    engine::Ref<engine::AudioSource> source;

    // The instance of this engine, or null.
    static PlopSound* Instance(engine::Engine& engine);
    // Plays the loop with sounds on; in every case the object survives the next scene load.
    void Play();
    // Stops the loop and destroys the object.
    void Stop();

    void awake() override;
};

}  // namespace Brightfold
