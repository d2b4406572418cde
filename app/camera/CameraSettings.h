#pragma once
// Fits a scene camera to the screen shape when it wakes: a smaller orthographic size on wider
// screens and, in the game scenes, a height shift; then reports the scene entry when it starts.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brightfold {

class CameraSettings : public engine::Component {
public:
    static constexpr float NORMAL_CAMERA_SIZE = 3.84f;
    static constexpr float WIDESCREEN_CAMERA_SIZE = 3.4f;
    static constexpr float WIDESCREEN_POSITION_X_OFFSET = 0.86f;
    static constexpr float WIDESCREEN_POSITION_Y_OFFSET = 0.43f;
    static constexpr float IPHONE_X_POSITION_X_MULT = 2.2f;

    // Receives the scene entry that the camera reports when it starts (outside the splash and
    // loading scenes). Nothing listens until one is installed.
    using SceneEnterReporter = std::function<void(const std::string& scene)>;

    // The class-wide values, one set per engine (engine.room<CameraSettings::Shared>()).
    struct Shared {
        engine::Vec2 CameraPositionOffset;  // the camera offset last applied by any camera
        SceneEnterReporter sceneEnterReporter;
    };
    static void setSceneEnterReporter(engine::Engine& engine, SceneEnterReporter reporter);

    float cameraYOffsetPosition = 0;  // scene: height shift of game-scene cameras at 16:9

    void awake() override;
    void start() override;

    // Size and position of the object's camera for the current screen.
    void SetupScreen();

private:
    void tagSceneEnter(engine::Engine& engine, const std::string& scene);
};

}  // namespace Brightfold
