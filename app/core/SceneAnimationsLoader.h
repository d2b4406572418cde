#pragma once
// Brings a picture scene to life: hides its animated objects behind a still picture, brings
// them back one by one with a plop, switches on the held-back behaviour scripts, plays the
// opening animations, posts "scenegameobjectsloaded" and fades the picture away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/AnimationComponent.h"
#include "engine/render/SpriteRenderer.h"

namespace Brightfold {

class SceneAnimationsLoader : public engine::Component {
public:
    static constexpr const char* SCENE_GAMEOBJECTS_LOADED = "scenegameobjectsloaded";

    std::vector<engine::Ref<engine::GameObject>> additionalDelayActivation;
    std::vector<engine::Ref<engine::AnimationComponent>> startAnimations;
    std::vector<engine::Ref<engine::GameObject>> ignoredObjects;
    float loadingSpeed = 0.05f;  // real seconds between two objects
    std::vector<engine::Ref<engine::GameObject>> activationObjects;
    std::vector<engine::Ref<engine::Component>> activationTimeLinePolicies;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float t = 0;

    // Whether the engine's loader is at work.
    static bool isLoaderActive(engine::Engine& engine);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static engine::Ref<SceneAnimationsLoader>& instance(engine::Engine& engine);
    bool isIgnored(const engine::GameObject& o) const;
    void collect();
    engine::Routine reactivate();
    bool fading_ = false;
};

}  // namespace Brightfold
