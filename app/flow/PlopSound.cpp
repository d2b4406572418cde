/*
 * Keeps a single looping sound per engine, with the instance held in an engine room rather than a
 * static. awake claims that slot and prepares the source, Play starts it, and Stop ends the
 * object's life as well as the sound.
 */
#include "app/flow/PlopSound.h"

#include "app/audio/GameSettings.h"
#include "engine/core/Engine.h"

namespace Brightfold {

namespace {
struct PlopSoundInstance {
    explicit PlopSoundInstance(engine::Engine&) {}
    engine::Ref<PlopSound> plop;
};
}  // namespace

PlopSound* PlopSound::Instance(engine::Engine& e) {
    PlopSoundInstance* slot = e.findRoom<PlopSoundInstance>();
    return slot ? slot->plop.get() : nullptr;
}

void PlopSound::awake() {
    engine::Engine& e = *engine();
    PlopSoundInstance& slot = e.room<PlopSoundInstance>();
    if (PlopSound* held = slot.plop.get(); held && held != this) {
        e.destroy(gameObject());
        return;
    }
    slot.plop = this;
    e.dontDestroyOnLoad(gameObject());
    engine::AudioSource* s = gameObject().getComponent<engine::AudioSource>();
    // An audio source already on the object is reused, and its clip, looping and play-on-awake
    // settings are overwritten below.
    if (!s) s = &gameObject().addComponent<engine::AudioSource>();
    source = s;
    s->clip = CLIP;
    s->loop = true;
    s->playOnAwake = false;
}

void PlopSound::Play() {
    if (source && GameSettings::settingSoundIsOn(*engine())) source->play();
    engine()->dontDestroyOnLoad(gameObject());
}

void PlopSound::Stop() {
    if (source && source->isPlaying()) source->stop();
    // Happens even if the loop never played, for instance with sounds off.
    engine()->destroy(gameObject());
}

}  // namespace Brightfold
