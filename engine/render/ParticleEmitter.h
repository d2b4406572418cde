#pragma once
// A particle emitter: the particles themselves are the player's; here is what scripts steer.
// It plays for `duration` seconds of scaled time, or until stopped when it loops, and emits only
// while its emission is on. Changes go to the trace as "particles" (obj, action).
#include "engine/core/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    bool playOnAwake = false;
    bool loop = true;
    float duration = 5;
    bool emission = true;

    void awake() override;
    void update() override;

    void play();
    void stop();
    void setEmission(bool on);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emission; }

private:
    void traceAction(const char* action);
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
