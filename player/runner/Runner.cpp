#include "player/runner/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/SettingsStore.h"

namespace runner {

namespace {
// Arguments were checked by Script::parse.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
engine::Vec2 point(const std::string& x, const std::string& y) {
    return {static_cast<float>(num(x)), static_cast<float>(num(y))};
}
uint64_t framesOf(double seconds) { return static_cast<uint64_t>(std::llround(seconds * 60)); }
}  // namespace

std::optional<std::string> Runner::run(const Script& script) {
    for (const Command& c : script.commands) {
        if (stopped_) break;
        if (auto err = execute(c)) return err;
    }
    return std::nullopt;
}

void Runner::tick() {
    if (stopped_) return;
    for (const Motion& m : motions_)
        if (frames_ > m.start && frames_ <= m.start + m.steps) {
            const float t = static_cast<float>(frames_ - m.start) / static_cast<float>(m.steps);
            finger(0, std::nullopt, m.from + (m.to - m.from) * t);
        }
    std::erase_if(motions_, [&](const Motion& m) { return frames_ >= m.start + m.steps; });
    std::vector<Planned> due;
    for (auto it = planned_.begin(); it != planned_.end();) {
        if (it->frame == frames_) {
            due.push_back(std::move(*it));
            it = planned_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.action();
    engine_.tick(kFrame);
    ++frames_;
    if (frameHook_) frameHook_();
}

void Runner::plan(uint64_t framesFromNow, std::function<void()> action) {
    planned_.push_back({frames_ + framesFromNow, std::move(action)});
}

void Runner::finger(int id, std::optional<bool> down, std::optional<engine::Vec2> position) {
    Finger& f = fingers_[id];
    if (down) f.down = *down;
    if (position) f.position = *position;
    engine_.input().setFinger(id, f.down, f.position);
}

std::optional<engine::Vec2> Runner::colliderPoint(const std::string& name, std::string& why) const {
    engine::GameObject* object = engine_.find(name);
    if (!object) {
        why = "no active object \"" + name + "\"";
        return std::nullopt;
    }
    engine::Collider2D* collider = nullptr;
    for (engine::Collider2D* c : object->getComponents<engine::Collider2D>())
        if (c->isActiveAndEnabled()) {
            collider = c;
            break;
        }
    if (!collider) {
        why = "\"" + name + "\" has no enabled 2D collider";
        return std::nullopt;
    }
    engine::GameObject* camObject = engine_.find("Main Camera");
    engine::Camera* camera = camObject ? camObject->getComponent<engine::Camera>() : nullptr;
    if (!camera) {
        why = "no \"Main Camera\" to aim through";
        return std::nullopt;
    }
    return camera->worldToScreenPoint(engine::Vec3(collider->worldCenter())).xy();
}

std::optional<std::string> Runner::execute(const Command& c) {
    const std::string& verb = c.verb;
    const auto& a = c.args;
    if (verb == "wait" || verb == "frames") {
        const uint64_t n = verb == "wait" ? framesOf(num(a[0])) : static_cast<uint64_t>(num(a[0]));
        for (uint64_t i = 0; i < n && !stopped_; ++i) tick();
    } else if (verb == "set") {
        engine_.settings().setString(a[0], a[1]);
    } else if (verb == "seti") {
        engine_.settings().setInt(a[0], static_cast<int>(num(a[1])));
    } else if (verb == "tap" || verb == "drag") {
        std::string why;
        const auto at = colliderPoint(a[0], why);
        if (!at) return "line " + std::to_string(c.line) + ": " + verb + ": " + why;
        plan(0, [this, p = *at] { finger(0, true, p); });
        if (verb == "tap") {
            plan(1, [this] { finger(0, false, std::nullopt); });
        } else {
            const uint64_t steps = std::max<uint64_t>(1, framesOf(num(a[3])));
            const engine::Vec2 to = point(a[1], a[2]);
            motions_.push_back({frames_, steps, *at, to});
            plan(steps + 1, [this, to] { finger(0, false, to); });
        }
    } else if (verb == "tap_at") {
        const engine::Vec2 p = point(a[0], a[1]);
        plan(0, [this, p] { finger(0, true, p); });
        plan(1, [this] { finger(0, false, std::nullopt); });
    } else if (verb == "press" || verb == "press2" || verb == "move" || verb == "move2") {
        const int id = verb.back() == '2' ? 1 : 0;
        const std::optional<bool> down =
            verb.rfind("press", 0) == 0 ? std::optional<bool>(true) : std::nullopt;
        plan(0, [this, id, down, p = point(a[0], a[1])] { finger(id, down, p); });
    } else if (verb == "release" || verb == "release2") {
        const int id = verb == "release2" ? 1 : 0;
        plan(0, [this, id] { finger(id, false, std::nullopt); });
    } else if (verb == "key") {
        const engine::Key k = a[0] == "back" ? engine::Key::Back
                              : a[0] == "K"  ? engine::Key::K
                                             : engine::Key::W;
        plan(0, [this, k] { engine_.input().setKey(k, true); });
        plan(1, [this, k] { engine_.input().setKey(k, false); });
    } else if (verb == "screenshot") {
        engine::captureScreenshot(engine_, a[0]);  // a failure is logged and the run goes on
    }
    return std::nullopt;
}

}  // namespace runner
