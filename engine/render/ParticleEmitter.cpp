/*
 * Keeps the playing flag and the clock that ends an emitter that does not loop; update calls stop
 * once the clock reaches the duration.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Engine.h"

namespace engine {

void ParticleEmitter::awake() {
    if (playOnAwake) play();
}

void ParticleEmitter::play() {
    playing_ = true;
    time_ = 0;
    traceAction("play");
}

void ParticleEmitter::stop() {
    if (!playing_) return;
    playing_ = false;
    traceAction("stop");
}

void ParticleEmitter::setEmission(bool on) {
    if (emission == on) return;
    emission = on;
    traceAction(on ? "emission_on" : "emission_off");
}

void ParticleEmitter::update() {
    Engine* e = engine();
    // The clock stands still while looping, so clearing loop in mid-play leaves time still to run.
    if (!playing_ || loop || !e) return;
    time_ += e->deltaTime();
    if (time_ >= duration) stop();
}

void ParticleEmitter::traceAction(const char* action) {
    if (Engine* e = engine())
        e->trace().event("particles").str("obj", name()).str("action", action).end();
}

}  // namespace engine
