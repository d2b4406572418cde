/*
 * Vector arithmetic on plain values, plus a viewport test that asks a camera. The Clamp overloads
 * funnel into the one taking vector limits.
 */
#include "app/services/extensions/Vector3Extensions.h"

#include <algorithm>

#include "engine/render/Camera.h"

using engine::Vec3;

// Leaves out the square root, so compare it with a squared radius: (3, 4, 0) against the origin
// gives 25, not 5.
float Vector3Extensions::SqrDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return engine::dot(d, d);
}

Vec3 Vector3Extensions::Average(const std::vector<Vec3>& points) {
    if (points.empty()) return Vec3::zero();
    Vec3 sum;
    for (Vec3 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vec3 Vector3Extensions::Clamp01(Vec3 v) { return Clamp(v, 0.f, 1.f); }

Vec3 Vector3Extensions::Clamp(Vec3 v, float min, float max) {
    return Clamp(v, Vec3(min, min, min), Vec3(max, max, max));
}

Vec3 Vector3Extensions::Clamp(Vec3 v, Vec3 min, Vec3 max) {
    // max-then-min rather than std::clamp: a reversed range must not be undefined behaviour.
    auto c = [](float x, float lo, float hi) { return std::min(std::max(x, lo), hi); };
    // With a reversed range the upper limit wins: 5 clamped to lo 10, hi 0 becomes 10, then 0.
    return {c(v.x, min.x, max.x), c(v.y, min.y, max.y), c(v.z, min.z, max.z)};
}

Vec3 Vector3Extensions::Divide(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

// The result stays within [0, 1] for unit vectors; nothing is clamped. Perpendicular vectors give
// 0.5.
float Vector3Extensions::Dot01(Vec3 a, Vec3 b) { return (engine::dot(a, b) + 1.f) * 0.5f; }

namespace Brightfold {

bool Vector3Extensions::WithinFrustum(engine::Engine& engine, engine::Vec3 point,
                                      const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main(engine);
    if (!camera) return false;
    const engine::Vec3 v = camera->worldToViewportPoint(point);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace Brightfold
