/*
 * Converts points between screen pixels, the camera's viewport and the world. Both directions pass
 * through viewport coordinates, using the pixel rectangle on one side and the half extents on the
 * other. Only the camera's position enters the world conversion, not its rotation or scale.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    GameObject* o = engine.find("Main Camera");
    return o ? o->getComponent<Camera>() : nullptr;
}

Vec2 Camera::screenSize() const {
    Engine* e = engine();
    if (!e) return {1024, 768};
    return {static_cast<float>(e->device().screenWidth),
            static_cast<float>(e->device().screenHeight)};
}

// On a 1024 x 768 screen, a viewport of {0.5, 0, 0.5, 1} gives {512, 0, 512, 768}.
Rect Camera::pixelRect() const {
    const Vec2 s = screenSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

Vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vec3 Camera::screenToViewportPoint(Vec3 p) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0,
            p.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    const Vec3 c = transform().position();
    const Vec2 h = halfExtents();
    // Maps 0..1 to -1..1 around the centre: with a half width of 6, x 0.75 lies 3 units to the
    // right.
    return {c.x + (v.x * 2 - 1) * h.x, c.y + (v.y * 2 - 1) * h.y, c.z + v.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    const Vec3 c = transform().position();
    const Vec2 h = halfExtents();
    // A camera without extent gives 0 instead of dividing by zero.
    return {h.x > 0 ? ((w.x - c.x) / h.x + 1) * 0.5f : 0,
            h.y > 0 ? ((w.y - c.y) / h.y + 1) * 0.5f : 0, w.z - c.z};
}

}  // namespace engine
