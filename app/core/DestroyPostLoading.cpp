/*
 * Waits for the scene loader's notification, then destroys its own object.
 */
#include "app/core/DestroyPostLoading.h"

#include "app/core/SceneAnimationsLoader.h"
#include "engine/core/Engine.h"

namespace Brightfold {

void DestroyPostLoading::start() {
    if (lateDestroyOnStart) LateDestroy();
}

void DestroyPostLoading::LateDestroy() {
    engine::Engine* e = engine();
    if (!e) return;
    // Removing first keeps a repeated LateDestroy() call from leaving two subscriptions.
    e->notifications().removeObserver(this, SceneAnimationsLoader::SCENE_GAMEOBJECTS_LOADED);
    e->notifications().addObserver(
        this, SceneAnimationsLoader::SCENE_GAMEOBJECTS_LOADED,
        [this](const engine::Notification& n) { scenegameobjectsloaded(n); });
}

void DestroyPostLoading::scenegameobjectsloaded(const engine::Notification&) {
    engine::Engine* e = engine();
    // Unsubscribing before the destroy keeps a further notification from reaching an object
    // already on its way out.
    e->notifications().removeObserver(this, SceneAnimationsLoader::SCENE_GAMEOBJECTS_LOADED);
    e->destroy(gameObject());
}

}  // namespace Brightfold
