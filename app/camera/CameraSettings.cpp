/*
 * Sets the camera's size and position in awake and reports the scene's name in start. The
 * wide-screen scale drives both the size and the height shift, and the shift is also stored in
 * Shared, where other code of the same engine can read it.
 */
#include "app/camera/CameraSettings.h"

#include "app/services/BFEngineAnalytics.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Brightfold {

using engine::Vec2;

void CameraSettings::awake() {
    if (auto* camera = gameObject().getComponent<engine::Camera>())
        camera->orthographicSize = NORMAL_CAMERA_SIZE;
    SetupScreen();
}

void CameraSettings::SetupScreen() {
    auto* camera = gameObject().getComponent<engine::Camera>();
    if (!camera) {
        engine::Log::warning(gameObject().path() + ": CameraSettings: no camera on the object");
        return;
    }
    engine::Engine* e = engine();
    if (!e) return;
    const float w = CommonUtils::getCurrentWideScreenScale(*e);
    // A scale of 0 gives 3.84, 1 gives 3.4, and 0.5 gives 3.62.
    const float size = engine::lerp(NORMAL_CAMERA_SIZE, WIDESCREEN_CAMERA_SIZE, w);
    const bool gameScene = CommonUtils::isScene(*e, "FarmScene") ||
                           CommonUtils::isScene(*e, "FieldsScene") ||
                           CommonUtils::isScene(*e, "BarnScene");
    const Vec2 offset = gameScene ? Vec2{0, engine::lerp(0, cameraYOffsetPosition, w)} : Vec2{};
    // Written in other scenes too, where it is zero, so that no shift from an earlier game scene
    // lingers.
    e->room<Shared>().CameraPositionOffset = offset;
    camera->orthographicSize = size;
    const engine::Vec3 at = transform().position();
    // Replaces x and y outright, whatever the scene had placed there; only the depth is kept.
    transform().setPosition({offset.x, offset.y, at.z});
}

void CameraSettings::start() {
    engine::Engine* e = engine();
    if (!e) return;
    const std::string& scene = e->sceneName();
    if (scene != "SplashScene" && scene != "LoadingScreen") tagSceneEnter(*e, scene);
}

void CameraSettings::setSceneEnterReporter(engine::Engine& engine, SceneEnterReporter reporter) {
    engine.room<Shared>().sceneEnterReporter = std::move(reporter);
}

void CameraSettings::tagSceneEnter(engine::Engine& engine, const std::string& scene) {
    BFEngineAnalytics::tagSceneEnter(engine, scene);
    // Watchers see the entry too.
    if (auto& report = engine.room<Shared>().sceneEnterReporter) report(scene);
}

}  // namespace Brightfold
