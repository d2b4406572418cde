/*
 * Stages a scene's opening through a start pass, a routine and a per-frame fade. start() registers
 * the loader in the engine's instance slot and lets collect() fill the activation lists;
 * reactivate() then works through those lists in order, pausing between objects. Only when the
 * routine has posted its notification does it set fading_, which lets update() begin the fade. The
 * slot is what isLoaderActive() consults.
 */
#include "app/core/SceneAnimationsLoader.h"

#include <algorithm>

#include "app/audio/GameSettings.h"
#include "app/core/SimpleSprite.h"
#include "app/core/SpriteTimelinePolicy.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"

namespace Brightfold {

engine::Ref<SceneAnimationsLoader>& SceneAnimationsLoader::instance(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<SceneAnimationsLoader>>().instance;
}

bool SceneAnimationsLoader::isLoaderActive(engine::Engine& engine) {
    SceneAnimationsLoader* l = instance(engine).get();
    return l && l->isActiveAndEnabled();
}

// The slot is emptied only if it still holds this loader, so a newer loader that took it over
// stays registered.
void SceneAnimationsLoader::onDestroy() {
    engine::Engine* e = engine();
    if (e && instance(*e).get() == this) instance(*e).reset();
}

bool SceneAnimationsLoader::isIgnored(const engine::GameObject& o) const {
    return std::any_of(ignoredObjects.begin(), ignoredObjects.end(),
                       [&](const auto& r) { return r.get() == &o; });
}

void SceneAnimationsLoader::start() {
    if (engine::Engine* e = engine()) instance(*e) = this;
    if (!spriteRenderer) spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->rendererEnabled = true;
    collect();
    startRoutine(reactivate());
}

void SceneAnimationsLoader::collect() {
    engine::GameObject* root = engine()->find("SceneGameObjects");
    if (!root) {
        engine::Log::error(gameObject().name() + ": the scene has no \"SceneGameObjects\"");
        return;
    }
    auto holdBack = [this](engine::GameObject& o) {
        activationObjects.push_back(&o);
        o.setActive(false);
    };
    // Index loop over a copy of the pointers: deactivating may not reorder, but stay safe.
    std::vector<engine::GameObject*> children;
    for (auto& c : root->children()) children.push_back(c.get());
    for (engine::GameObject* child : children) {
        if (isIgnored(*child)) continue;
        // A sprite directly under the root that is already inactive is not recorded, so the
        // routine will not wake it.
        if (child->getComponent<SimpleSprite>()) {
            if (child->activeSelf()) holdBack(*child);
            continue;
        }
        activationObjects.push_back(child);  // a group: stays active, its sprites come back
        std::vector<engine::GameObject*> members;
        for (auto& m : child->children()) members.push_back(m.get());
        for (engine::GameObject* m : members)
            if (m->getComponent<SimpleSprite>()) holdBack(*m);
    }
    for (auto& ref : additionalDelayActivation) {
        engine::GameObject* o = ref.get();
        if (!o) continue;
        if (o->getComponent<SimpleSprite>()) {
            holdBack(*o);
            continue;
        }
        // Without a sprite of its own, the object stays as it is and only the policies in its
        // whole subtree are noted. Nothing here disables them, so they must start out disabled for
        // the later enabling to have an effect.
        std::vector<SpriteTimelinePolicy*> found;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& g) {
            for (auto* p : g.getComponents<SpriteTimelinePolicy>()) found.push_back(p);
            for (auto& c : g.children()) walk(*c);
        };
        walk(*o);
        for (auto* p : found)
            activationTimeLinePolicies.push_back(engine::Ref<engine::Component>(p));
    }
}

engine::Routine SceneAnimationsLoader::reactivate() {
    for (size_t i = 0; i < activationObjects.size(); ++i) {
        engine::GameObject* o = activationObjects[i].get();
        // Entries are references, tested on each turn because an object may be destroyed during
        // the waits.
        if (!o) continue;
        o->setActive(true);
        // Group entries have no sprite and cost only the pause below; a sprite is tested again
        // after its wait for the same reason as the object.
        if (engine::Ref<SimpleSprite> sprite = o->getComponent<SimpleSprite>()) {
            co_await engine::endOfFrame();
            if (sprite && GameSettings::settingSoundIsOn(*engine()))
                sprite->playSound("plopp", std::string("General"));
        }
        co_await CommonUtils::WaitForRealSeconds(*engine(), loadingSpeed);
    }
    for (auto& p : activationTimeLinePolicies)
        if (p) p->setEnabled(true);
    for (auto& a : startAnimations)
        if (a) a->play();
    engine()->notifications().post(this, SCENE_GAMEOBJECTS_LOADED);
    fading_ = true;
}

void SceneAnimationsLoader::update() {
    if (!fading_ || t >= 5) return;
    t += engine()->deltaTime() * 5;
    const float k = std::clamp(t, 0.f, 1.f);
    const float s = k * k * (3 - 2 * k);  // smoothstep
    if (spriteRenderer) {
        spriteRenderer->color =
            engine::lerp(engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 0}, s);
        if (t >= 5) spriteRenderer->rendererEnabled = false;
    }
}

}  // namespace Brightfold
