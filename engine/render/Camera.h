#pragma once
// An orthographic camera: it sees a box of height 2 x orthographicSize around its position,
// as wide as the aspect of its viewport on the screen. Screen points are pixels with the origin
// at the bottom left; viewport points run 0..1 across the camera's own viewport rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};   // normalized screen rectangle
    float depth = 0;             // cameras draw from low to high depth
    unsigned cullingMask = ~0u;  // layers it draws
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearsBackground = true;
    bool blurEnabled = false;  // a blur image effect drawn over what it sees
    float blurSize = 0;

    // The camera of the engine's active object named "Main Camera", if there is one.
    static Camera* main(Engine& engine);

    Rect pixelRect() const;
    float aspect() const;
    Vec2 halfExtents() const;  // world units

    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    // The depth component of a screen or viewport point is the distance in front of the camera;
    // the world point's z is the camera's z plus that distance.
    Vec3 screenToWorldPoint(Vec3 screen) const {
        return viewportToWorldPoint(screenToViewportPoint(screen));
    }
    Vec3 worldToScreenPoint(Vec3 world) const {
        return viewportToScreenPoint(worldToViewportPoint(world));
    }

private:
    Vec2 screenSize() const;
};

}  // namespace engine
