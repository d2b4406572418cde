/*
 * Links a component to its GameObject and, through it, to the engine's scheduler. Routine and
 * timer calls pass this component as the owner, which lets stopAllRoutines() and the
 * cancelInvoke() without a handle end everything it owns. Without an engine these calls do nothing
 * and return empty handles.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

// transform() and name() need an attached object; engine() accepts none and returns null.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
Engine* Component::engine() const { return gameObject_ ? gameObject_->engine() : nullptr; }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Before awake, without an object or during destruction, just the flag changes and no callback
    // runs.
    if (!gameObject_ || !awoken_ || destroying_) return;
    if (on)
        gameObject_->activateComponent(*this);
    else if (enableCalled_) {
        // Cleared before the callback, so isLive() is already false inside onDisable().
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    Engine* e = engine();
    // A routine needs a live, active owner; otherwise it never runs (and is destroyed here).
    if (!e || !gameObject_->activeInHierarchy() || destroying_) return {};
    return e->scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (Engine* e = engine()) e->scheduler().stop(handle);
}

void Component::stopAllRoutines() {
    if (Engine* e = engine()) e->scheduler().stopAll(this);
}

TimerHandle Component::invokeRepeating(std::function<void()> fn, float first, float interval) {
    Engine* e = engine();
    // On an inactive object fn is dropped and the caller gets an empty handle.
    if (!e || !gameObject_->activeInHierarchy()) return {};
    return e->scheduler().addTimer(this, std::move(fn), first, interval);
}

TimerHandle Component::invoke(std::function<void()> fn, float delay) {
    return invokeRepeating(std::move(fn), delay, 0);
}

void Component::cancelInvoke(TimerHandle handle) {
    if (Engine* e = engine()) e->scheduler().cancelTimer(handle);
}

void Component::cancelInvoke() {
    if (Engine* e = engine()) e->scheduler().cancelTimers(this);
}

void Component::own(Connection connection) {
    // Drops ended subscriptions on each call, so the list does not grow with dead ones.
    std::erase_if(connections_, [](const Connection& c) { return !c.connected(); });
    connections_.push_back(std::move(connection));
}

void Component::endConnectionsTo(const void* source) {
    // Disconnected entries stay in the list until the next own() removes them.
    for (Connection& c : connections_)
        if (c.isTo(source)) c.disconnect();
}

bool Component::isInvoking() const {
    Engine* e = engine();
    return e && e->scheduler().hasTimers(this);
}

}  // namespace engine
