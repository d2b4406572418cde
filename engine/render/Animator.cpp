/*
 * Keeps named parameters and, when there are states, runs a state machine that moves objects
 * between poses. start() enters the first state; from then on lateUpdate() looks for an open
 * transition, enters its state and advances the move. enter() records where each object stands,
 * and advance() blends from those records to the poses, so the records must be made before any
 * advancing. Setters only change parameters, which take effect at the next late update.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ObjectAlpha.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Trace::Line line(Component& c) {
    Engine* e = c.engine();
    static Trace off;  // keeps nothing: a component outside an engine traces nowhere
    return (e ? e->trace() : off).event("animator").str("obj", c.name());
}

// An interface element moves by its anchored position, so its anchors keep holding.
Vec3 positionOf(GameObject& o) {
    const Vec3 local = o.transform().localPosition();
    if (const auto* r = o.getComponent<RectTransform>())
        return {r->anchoredPosition.x, r->anchoredPosition.y, local.z};
    return local;
}

void setPosition(GameObject& o, Vec3 p) {
    if (auto* r = o.getComponent<RectTransform>()) {
        // The transform takes only the new z here; x and y go to the anchored position, which must
        // be set before the layout is applied.
        const Vec3 local = o.transform().localPosition();
        o.transform().setLocalPosition({local.x, local.y, p.z});
        r->anchoredPosition = p.xy();
        r->applyLayout();
    } else {
        o.transform().setLocalPosition(p);
    }
}
}  // namespace

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    // Setting the same value again is not traced. The first set of a name is stored and traced
    // even when it is false, which is also what an unset name reads as.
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

const std::string& Animator::stateName() const {
    static const std::string none;
    return current_ >= 0 ? states[static_cast<size_t>(current_)].name : none;
}

int Animator::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::dropUnknownStates() {
    std::erase_if(transitions, [this](const AnimatorTransition& t) {
        for (const std::string* name : {&t.from, &t.to}) {
            // An empty from stands for any state, so it is not an unknown name.
            if (name->empty() || stateIndex(*name) >= 0) continue;
            Log::error(gameObject().path() + ": Animator transition names no state \"" + *name +
                       "\"; it is left out");
            return true;
        }
        return false;
    });
}

void Animator::start() {
    if (states.empty()) return;
    dropUnknownStates();
    enter(0);
    // Advancing by the whole duration brings the elapsed time to its end, so moving() is false at
    // once and afterMove transitions can open in the first late update.
    advance(duration_);  // the first poses hold from the start
}

bool Animator::opens(const AnimatorTransition& t) const {
    const std::string& here = stateName();
    if (!t.from.empty() && t.from != here) return false;
    // Without this, a transition whose bools stay true would re-enter its own state every frame
    // and restart the move each time.
    if (t.to == here && t.trigger.empty()) return false;
    if (!t.trigger.empty() && !isTriggerSet(t.trigger)) return false;
    if (t.afterMove && moving()) return false;
    for (const auto& [name, value] : t.when)
        if (getBool(name) != value) return false;
    return true;
}

void Animator::lateUpdate() {
    if (current_ < 0) return;
    // The order of the list is the priority. Only the trigger of the transition taken is used up;
    // others stay set for later frames.
    for (const AnimatorTransition& t : transitions) {
        if (!opens(t)) continue;
        if (!t.trigger.empty()) resetTrigger(t.trigger);
        enter(stateIndex(t.to));
        break;
    }
    // This also runs in the frame a state is entered, so the new move starts without a frame's
    // delay.
    if (Engine* e = engine()) advance(e->deltaTime() * speed_);
}

void Animator::enter(int state) {
    current_ = state;
    const AnimatorState& s = states[static_cast<size_t>(state)];
    line(*this).str("state", s.name).end();
    moves_.clear();
    for (const AnimatorPose& pose : s.poses) {
        GameObject* o = pose.path.empty() ? &gameObject() : gameObject().findChild(pose.path);
        if (!o) {
            Log::warning(gameObject().path() + ": Animator state \"" + s.name +
                         "\" finds no object \"" + pose.path + "\"");
            continue;
        }
        // The start values are read from the object as it stands, so a move that was broken off
        // continues without a jump. An object that gives no alpha starts from 1.
        moves_.push_back({Ref<GameObject>(o), pose, positionOf(*o), o->transform().localScale(),
                          alphaOf(*o).value_or(1)});
    }
    elapsed_ = 0;
    duration_ = s.duration;
}

void Animator::advance(float dt) {
    if (current_ < 0) return;
    // With a duration of 0.4, an elapsed time of 0.1 gives the ease 0.25; a step past the end is
    // cut to 0.4 and gives 1. A duration of 0 skips the division and takes the poses at once.
    elapsed_ = std::min(elapsed_ + dt, duration_);
    const AnimatorState& s = states[static_cast<size_t>(current_)];
    const float k = duration_ > 0 ? evaluateEase(s.ease, elapsed_ / duration_) : 1;
    // The driven values are written again on every call, even after the move is over, so changes
    // other code makes to them last only until the next late update.
    for (const Move& m : moves_) {
        GameObject* o = m.object.get();
        if (!o) continue;
        if (m.pose.position) {
            Vec3 to = *m.pose.position;
            if (m.pose.keepsZ) to.z = m.fromPosition.z;
            setPosition(*o, lerp(m.fromPosition, to, k));
        }
        if (m.pose.scale) o->transform().setLocalScale(lerp(m.fromScale, *m.pose.scale, k));
        if (m.pose.alpha) setAlpha(*o, lerp(m.fromAlpha, *m.pose.alpha, k));
    }
}

}  // namespace engine
