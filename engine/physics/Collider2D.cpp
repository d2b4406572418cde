/*
 * Gives the 2D shapes their common ground: membership in the engine's physics world, and the
 * change between world and local space on which hit tests and bounds can rest. Enabling adds the
 * collider to the world; disabling and destroying share one path that removes it, if the world is
 * found. The transform is read afresh at every call, so nothing here goes stale when an object
 * moves.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vec2 Collider2D::worldCenter() const {
    const Rect b = worldBounds();
    return {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isActiveAndEnabled())
                return rb;
    return nullptr;
}

void Collider2D::onEnable() {
    if (Engine* e = engine()) e->room<PhysicsWorld>().add(*this);
}

void Collider2D::onDisable() {
    if (Engine* e = engine())
        if (auto* w = e->findRoom<PhysicsWorld>()) w->remove(*this);
}

void Collider2D::onDestroy() { onDisable(); }

// On false, local is left as it was, so callers must check the result before using it.
bool Collider2D::toLocal(Vec2 worldPoint, Vec2& local) const {
    const Vec3 s = transform().lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    local = transform().worldToLocal(Vec3(worldPoint)).xy();
    return true;
}

Rect Collider2D::boundsOf(const std::vector<Vec2>& localPoints) const {
    if (localPoints.empty()) {
        const Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    // The first point replaces these zeros; otherwise a shape far from the origin would get a box
    // stretching back to it.
    Vec2 lo{0, 0}, hi{0, 0};
    for (size_t i = 0; i < localPoints.size(); ++i) {
        const Vec2 w = transform().localToWorld(Vec3(localPoints[i])).xy();
        lo = i == 0 ? w : Vec2{std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = i == 0 ? w : Vec2{std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
