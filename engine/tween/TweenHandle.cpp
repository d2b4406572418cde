/*
 * Forwards each call to the tween behind a weak pointer, if that tween still exists. Every method
 * locks first and holds the shared pointer until its call is done. When the lock fails nothing
 * happens, and a setter still returns the handle, so a chain of setters runs harmlessly over a
 * dead tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace engine {

// A killed tween can stay in memory until the manager next sweeps, so a successful lock is not
// enough and ended() is asked too.
bool TweenHandle::isActive() const {
    auto t = lock();
    return t && !t->ended();
}

void TweenHandle::kill(bool complete) {
    if (auto t = lock()) t->kill(complete);  // the local owner keeps it alive through callbacks
}

TweenHandle& TweenHandle::setEase(Ease ease, float amplitude, float period) {
    if (auto t = lock()) t->setEase(ease, amplitude, period);
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto t = lock()) t->setDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType type) {
    if (auto t = lock()) t->setLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::setUpdate(UpdateMode mode) {
    if (auto t = lock()) t->setUpdateMode(mode);
    return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
    if (auto t = lock()) t->setRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto t = lock()) t->setOnComplete(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    if (auto t = lock()) t->setOnUpdate(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::setTarget(const void* target) {
    if (auto t = lock()) t->setTarget(target);
    return *this;
}

TweenHandle& TweenHandle::setTag(std::string tag) {
    if (auto t = lock()) t->setTag(std::move(tag));
    return *this;
}

}  // namespace engine
