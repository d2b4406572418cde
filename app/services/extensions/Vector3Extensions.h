#pragma once
// Component-wise vector helpers. (The viewport test of a point lives with the camera.)
#include <vector>

#include "engine/core/Math.h"

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    static float SqrDistance(engine::Vec3 a, engine::Vec3 b);
    // The mean; zero for no points.
    static engine::Vec3 Average(const std::vector<engine::Vec3>& points);
    static engine::Vec3 Clamp01(engine::Vec3 v);
    static engine::Vec3 Clamp(engine::Vec3 v, float min, float max);
    static engine::Vec3 Clamp(engine::Vec3 v, engine::Vec3 min, engine::Vec3 max);
    // Per component; a zero component of b gives an infinite (or NaN) component, as float does.
    static engine::Vec3 Divide(engine::Vec3 a, engine::Vec3 b);
    // The dot product mapped from [-1, 1] to [0, 1].
    static float Dot01(engine::Vec3 a, engine::Vec3 b);
};

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Brightfold {

// The app's own vector helpers (the ones above are global).
class Vector3Extensions {
public:
    Vector3Extensions() = delete;
    // Whether the point's viewport x and y both lie in [0, 1] for the camera (the engine's main
    // camera when none is given); depth is not tested, so a point behind the camera may count.
    // False with no camera at all.
    static bool WithinFrustum(engine::Engine& engine, engine::Vec3 point,
                              const engine::Camera* camera = nullptr);
};

}  // namespace Brightfold
