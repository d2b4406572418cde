/*
 * Smooths the device's sideways gravity into one value that the layers share. Each step carries
 * currentValue and velocity over from the last, and the engine's slot holds the manager that
 * layers look up.
 */
#include "app/camera/ParallaxManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"

namespace Brightfold {

// From 0 towards 1 at rest, with time 0.3 and dt 0.15, x is 1, decay is 1 / 2.715 or about 0.368,
// and the result is about 0.263.
float ParallaxManager::smoothDamp(float current, float target, float& vel, float time, float dt) {
    // The floor keeps the division below from dividing by zero.
    time = std::max(0.0001f, time);
    const float omega = 2.f / time;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // Without this, leftover speed would carry the next step past the target.
        vel = 0;
    }
    return out;
}

namespace {
engine::Ref<ParallaxManager>& sharedInstance(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<ParallaxManager>>().instance;
}
}  // namespace

ParallaxManager* ParallaxManager::SharedInstance(engine::Engine& engine) {
    return sharedInstance(engine).get();
}

void ParallaxManager::awake() {
    if (engine::Engine* e = engine()) sharedInstance(*e) = engine::Ref<ParallaxManager>(this);
    step();
}

void ParallaxManager::onDestroy() {
    engine::Engine* e = engine();
    // A newer manager may have taken the slot, and destroying an older one must not clear it.
    if (e && sharedInstance(*e).get() == this) sharedInstance(*e).reset();
}

void ParallaxManager::update() { step(); }

void ParallaxManager::step() {
    engine::Engine* e = engine();
    if (!e) return;
    currentValue =
        smoothDamp(currentValue, e->device().gravity().x, velocity, smoothTime, e->deltaTime());
}

// The case numbers must stay in step with Parallax::layers, which Parallax::start() casts to int.
float ParallaxManager::GetStrenght(int layer) const {
    switch (layer) {
        case 0:
            return SkyStrength;
        case 1:
            return MountainStrength;
        case 2:
            return FieldStrength;
        case 3:
            return HouseStrength;
        case 4:
            return BarnStrength;
        case 5:
            return HillsStrength;
        case 6:
            return LakeStrength;
        case 7:
            return CountryStrength;
        case 8:
            return HUDStrength;
        default:
            return 0;
    }
}

}  // namespace Brightfold
