/*
 * Converts points, angles and scales between a transform's own space and the world by walking the
 * parent links on each call. At each level a point is scaled, turned about z, then moved; the x
 * and y angles do not affect points.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
Vec3 applyLocal(Vec3 p, Vec3 pos, float angleDeg, Vec3 s) {
    const float a = angleDeg * kDegToRad, c = std::cos(a), sn = std::sin(a);
    const float x = p.x * s.x, y = p.y * s.y;
    return {pos.x + c * x - sn * y, pos.y + sn * x + c * y, pos.z + p.z * s.z};
}
// Undoes applyLocal in reverse order. With pos (1, 0), 90 degrees and scale 2, applyLocal takes
// (1, 0) to (1, 2), and this takes it back.
Vec3 invertLocal(Vec3 p, Vec3 pos, float angleDeg, Vec3 s) {
    const float a = -angleDeg * kDegToRad, c = std::cos(a), sn = std::sin(a);
    const Vec3 d = p - pos;
    const float x = c * d.x - sn * d.y, y = sn * d.x + c * d.y;
    // A zero scale has lost the coordinate, so 0 stands in for a division by zero.
    auto div = [](float v, float by) { return by == 0 ? 0.f : v / by; };
    return {div(x, s.x), div(y, s.y), div(d.z, s.z)};
}
}  // namespace

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

Vec3 Transform::localToWorld(Vec3 local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = applyLocal(p, t->localPosition_, t->localEuler_.z, t->localScale_);
    return p;
}

Vec3 Transform::worldToLocal(Vec3 world) const {
    // Collected first because the undoing must start at the root, whose step localToWorld applies
    // last.
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    Vec3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = invertLocal(p, (*it)->localPosition_, (*it)->localEuler_.z, (*it)->localScale_);
    return p;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->worldToLocal(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e;
    for (const Transform* t = this; t; t = t->parent_) e += t->localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    // Subtracting per axis matches the sum in eulerAngles: under a parent at 30, a world angle of
    // 90 stores 60.
    localEuler_ = parent_ ? world - parent_->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = Vec3::one();
    for (const Transform* t = this; t; t = t->parent_) s = scale(s, t->localScale_);
    return s;
}

}  // namespace engine
