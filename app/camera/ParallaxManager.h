#pragma once
// The scene's parallax: a smoothed reading of the device's sideways tilt (the x of the gravity
// vector) that every Parallax layer multiplies by its layer's strength.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class ParallaxManager : public engine::Component {
public:
    float smoothTime = 0.3f;
    float SkyStrength = 0;
    float MountainStrength = 0;
    float FieldStrength = 0;
    float HouseStrength = 0;
    float BarnStrength = 0;
    float HillsStrength = 0;
    float LakeStrength = 0;
    float CountryStrength = 0;
    float HUDStrength = 0;
    float currentValue = 0;
    float velocity = 0;

    // The engine's shared instance (the last one to wake), or null.
    static ParallaxManager* SharedInstance(engine::Engine& engine);

    void awake() override;
    void update() override;
    void onDestroy() override;

    // The strength for a layer number (Sky 0 .. HUD 8); 0 for any other.
    float GetStrenght(int layer) const;
    float CurrentValue() const { return currentValue; }

    // Moves current towards target like a critically damped spring taking about smoothTime.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime);

private:
    void step();
};

}  // namespace Brightfold
