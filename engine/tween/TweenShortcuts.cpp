// TweenManager's shortcuts for transforms and fades.
#include "engine/core/Transform.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The values the shortcuts can drive. A new entry needs a case in both read() and write(), or it
// reads as a default Vec3 and writes nothing. The underlying type must match the declaration in
// the manager's header.
enum class TransformValue : int { Position, LocalPosition, Euler, LocalEuler, LocalScale };

namespace {

using Prop = TransformValue;

// Must mirror write(): a tween starts from what is read here and writes back through the same
// Prop, so a mismatched pair of cases would make the target jump.
Vec3 read(const Transform& t, Prop p) {
    switch (p) {
        case Prop::Position:
            return t.position();
        case Prop::LocalPosition:
            return t.localPosition();
        case Prop::Euler:
            return t.eulerAngles();
        case Prop::LocalEuler:
            return t.localEulerAngles();
        case Prop::LocalScale:
            return t.localScale();
    }
    return {};
}

void write(Transform& t, Prop p, Vec3 v) {
    switch (p) {
        case Prop::Position:
            t.setPosition(v);
            break;
        case Prop::LocalPosition:
            t.setLocalPosition(v);
            break;
        case Prop::Euler:
            t.setEulerAngles(v);
            break;
        case Prop::LocalEuler:
            t.setLocalEulerAngles(v);
            break;
        case Prop::LocalScale:
            t.setLocalScale(v);
            break;
    }
}

// The result refers into v, so it can be assigned to and must not outlive v. Any axis other than 0
// or 1 means z.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Captures of a pointer and an enum or two are small enough that std::function does not allocate.
std::function<Vec3()> getter(Transform& t, Prop p) {
    // Holds the address of t, not a copy, so the Transform has to stay in place for as long as the
    // tween may run. The tweens built on this carry &t as their target, so killTarget(&t) can end
    // them before the Transform goes away.
    return [tp = &t, p] { return read(*tp, p); };
}
std::function<void(Vec3)> setter(Transform& t, Prop p) {
    return [tp = &t, p](Vec3 v) { write(*tp, p, v); };
}

}  // namespace

TweenHandle TweenManager::vec3Tween(Transform& t, Prop p, Vec3 to, float duration) {
    // to() adds the tween without a target, so it is set through the handle. That works because
    // the manager's list already owns the tween.
    return this->to(getter(t, p), setter(t, p), to, duration).setTarget(&t);
}

// One axis; the other two stay free for other tweens (a moveX beside a moveY).
TweenHandle TweenManager::axisTween(Transform& t, Prop p, int axis, float to, float duration) {
    struct Where {
        Prop prop;
        int axis;
    };
    const Where w{p, axis};
    Transform* tp = &t;
    auto get = [tp, w] {
        // read() returns a copy, so axisOf() refers to this local; the lambda returns the float by
        // value.
        Vec3 v = read(*tp, w.prop);
        return axisOf(v, w.axis);
    };
    auto set = [tp, w](float x) {
        // Reads the whole vector again for each write: with the target at (1, 2, 3), axis 1 and x
        // = 5, it writes (1, 5, 3). Reusing a vector from the start would undo what other tweens
        // did to the other axes.
        Vec3 v = read(*tp, w.prop);
        axisOf(v, w.axis) = x;
        write(*tp, w.prop, v);
    };
    return this->to(get, set, to, duration).setTarget(tp);
}

TweenHandle TweenManager::punch(Transform& t, Prop p, Vec3 punch, float duration, int vibrato,
                                float elasticity) {
    return add(std::make_shared<PunchTween>(getter(t, p), setter(t, p), punch, duration, vibrato,
                                            elasticity),
               &t);
}

// All shakes of one manager are handed the same generator, so shakes that run together draw from
// one sequence.
TweenHandle TweenManager::shake(Transform& t, Prop p, float duration, Vec3 strength, int vibrato,
                                float randomness, bool fadeOut) {
    return add(std::make_shared<ShakeTween>(random_, getter(t, p), setter(t, p), duration, strength,
                                            vibrato, randomness, fadeOut),
               &t);
}

// Writes the world position at each step, so the path does not follow a moving parent; localMove()
// does.
TweenHandle TweenManager::move(Transform& t, Vec3 to, float duration) {
    return vec3Tween(t, Prop::Position, to, duration);
}
// Beside a move() on the same Transform both tweens write x. When both advance in one update, the
// one later in the manager's list has the last word.
TweenHandle TweenManager::moveX(Transform& t, float to, float duration) {
    return axisTween(t, Prop::Position, 0, to, duration);
}
TweenHandle TweenManager::moveY(Transform& t, float to, float duration) {
    return axisTween(t, Prop::Position, 1, to, duration);
}
TweenHandle TweenManager::moveZ(Transform& t, float to, float duration) {
    return axisTween(t, Prop::Position, 2, to, duration);
}
TweenHandle TweenManager::localMove(Transform& t, Vec3 to, float duration) {
    return vec3Tween(t, Prop::LocalPosition, to, duration);
}
TweenHandle TweenManager::localMoveX(Transform& t, float to, float duration) {
    return axisTween(t, Prop::LocalPosition, 0, to, duration);
}
TweenHandle TweenManager::localMoveY(Transform& t, float to, float duration) {
    return axisTween(t, Prop::LocalPosition, 1, to, duration);
}
TweenHandle TweenManager::localMoveZ(Transform& t, float to, float duration) {
    return axisTween(t, Prop::LocalPosition, 2, to, duration);
}
// Blends the three angles as plain numbers and does not look for the shorter turn: from 350 to 10
// the halfway value is 180, not 0.
TweenHandle TweenManager::rotate(Transform& t, Vec3 euler, float duration) {
    return vec3Tween(t, Prop::Euler, euler, duration);
}
TweenHandle TweenManager::localRotate(Transform& t, Vec3 euler, float duration) {
    return vec3Tween(t, Prop::LocalEuler, euler, duration);
}
TweenHandle TweenManager::scaleTo(Transform& t, Vec3 to, float duration) {
    return vec3Tween(t, Prop::LocalScale, to, duration);
}
// The end is uniform even if the start is not: from (1, 2, 1) to 3, the halfway value is (2, 2.5,
// 2).
TweenHandle TweenManager::scaleTo(Transform& t, float to, float duration) {
    return scaleTo(t, Vec3(to, to, to), duration);
}

TweenHandle TweenManager::punchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                                        float elasticity) {
    // The parameter punch hides the member function of that name, so the call needs this->. The
    // same goes for this->to() where a parameter is called to.
    return this->punch(t, Prop::LocalPosition, punch, duration, vibrato, elasticity);
}
TweenHandle TweenManager::punchRotation(Transform& t, Vec3 punch, float duration, int vibrato,
                                        float elasticity) {
    return this->punch(t, Prop::LocalEuler, punch, duration, vibrato, elasticity);
}
TweenHandle TweenManager::punchScale(Transform& t, Vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    return this->punch(t, Prop::LocalScale, punch, duration, vibrato, elasticity);
}

TweenHandle TweenManager::shakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    return shake(t, Prop::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::shakePosition(Transform& t, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    // A strength of 2 becomes (2, 2, 0). The Vec3 argument selects the other overload, so this
    // does not call itself.
    return shakePosition(t, duration, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    return shake(t, Prop::LocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::shakeRotation(Transform& t, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    // The default strength of 90 becomes (0, 0, 90), an angle about z alone.
    return shakeRotation(t, duration, Vec3(0, 0, strength), vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::shakeScale(Transform& t, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return shake(t, Prop::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::shakeScale(Transform& t, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return shakeScale(t, duration, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}

// The target serves as a key and is not dereferenced here. With a null one, killTarget() cannot
// find the fade, which leaves its handle, a tag or killAll() to end it.
TweenHandle TweenManager::fadeColor(std::function<Color()> get, std::function<void(Color)> set,
                                    Color to, float duration, const void* target) {
    return this->to(std::move(get), std::move(set), to, duration).setTarget(target);
}

TweenHandle TweenManager::fadeAlpha(std::function<Color()> get, std::function<void(Color)> set,
                                    float alpha, float duration, const void* target) {
    // The lambdas below are never empty themselves, so valueTween() would not notice an empty get
    // or set inside them. Passing on empty functions gives the usual warning and dead handle.
    if (!get || !set) return this->to(std::function<float()>{}, {}, alpha, duration);
    // Only alpha moves: a colour change made meanwhile is kept.
    auto getAlpha = [get] { return get().a; };
    // Needs its own copy of get, which must return the colour as it is now: over (1, 0, 0, 1) an
    // alpha of 0.25 writes (1, 0, 0, 0.25).
    auto setAlpha = [get, set](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return this->to(getAlpha, setAlpha, alpha, duration).setTarget(target);
}

// Empty functions are caught by valueTween(); setTarget() then acts on a dead handle and does
// nothing.
TweenHandle TweenManager::fadeAlpha(std::function<float()> get, std::function<void(float)> set,
                                    float alpha, float duration, const void* target) {
    return this->to(std::move(get), std::move(set), alpha, duration).setTarget(target);
}

}  // namespace engine
