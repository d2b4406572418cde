#include "engine/render/Animator.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Trace::Line line(Component& c) {
    Engine* e = c.engine();
    static Trace off;  // keeps nothing: a component outside an engine traces nowhere
    return (e ? e->trace() : off).event("animator").str("obj", c.name());
}
}  // namespace

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    if (it == bools_.end()) it = bools_.emplace(std::string(name), value).first;
    it->second = value;
    line(*this).str("bool", name).boolean("value", value).end();
}

void Animator::setTrigger(std::string_view name) {
    triggers_.emplace(name);
    line(*this).str("trigger", name).end();
}

void Animator::resetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::isTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

void Animator::setSpeed(float speed) {
    if (speed == speed_) return;
    speed_ = speed;
    line(*this).num("speed", speed).end();
}

void Animator::traceEnabled(bool on) { line(*this).boolean("enabled", on).end(); }

}  // namespace engine
