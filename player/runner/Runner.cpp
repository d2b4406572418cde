/*
 * Carries out script commands against the engine. run calls each command's method through its
 * member pointer; input commands plan actions against the frame counter, while settings, tilt,
 * dumps, screenshots and background changes act at once. wait and frames go through runFrames to
 * tick, which applies drags, then due actions, then ticks the engine. Inputs given with no frames
 * between them therefore land in the same frame. The stop flag is read before each command and
 * each frame, so setting it ends both loops.
 */
#include "player/runner/Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/SettingsStore.h"
#include "player/runner/Quoted.h"

namespace runner {

namespace {
// Arguments were checked by Script::parse.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
// The engine's vectors hold floats, so coordinates are narrowed here, after parsing as double.
engine::Vec2 point(const std::string& x, const std::string& y) {
    return {static_cast<float>(num(x)), static_cast<float>(num(y))};
}
// Sixty frames make a second, rounded to the nearest: 0.5 gives 30, 0.01 gives 1 and 0.008 gives
// 0. A negative value would wrap to a huge count; the script's check for seconds refuses it
// earlier.
uint64_t framesOf(double seconds) { return static_cast<uint64_t>(std::llround(seconds * 60)); }
}  // namespace

// The first error ends the run, and what earlier commands did stays done. A stopped run is no
// error: it returns nothing, like one that reached its end.
std::optional<std::string> Runner::run(const Script& script) {
    for (const Command& c : script.commands) {
        if (stopped_) break;
        if (!c.action) return where(c) + "unknown command " + inQuotes(c.verb);  // not parsed
        if (auto err = (this->*c.action)(c)) return err;
    }
    return std::nullopt;
}

// Drags move the finger before planned actions run, so an action due in the same frame has the
// last word on the finger's state.
void Runner::tick() {
    if (stopped_) return;
    for (const Motion& m : motions_)
        if (frames_ > m.start && frames_ <= m.start + m.steps) {
            // Runs from 1/steps up to exactly 1, so the last step lands on the target. drag never
            // stores fewer than one step, which keeps the division defined.
            const float t = static_cast<float>(frames_ - m.start) / static_cast<float>(m.steps);
            finger(0, std::nullopt, m.from + (m.to - m.from) * t);
        }
    std::erase_if(motions_, [&](const Motion& m) { return frames_ >= m.start + m.steps; });
    // Due actions leave the list before any of them runs, so one that planned another could not
    // upset this loop. An action calling plan(0) would miss its frame, though: this frame's list
    // is already collected, and the counter then moves past it.
    std::vector<Planned> due;
    for (auto it = planned_.begin(); it != planned_.end();) {
        if (it->frame == frames_) {
            due.push_back(std::move(*it));
            it = planned_.erase(it);
        } else {
            ++it;
        }
    }
    // Actions run in the order planned: a press and a release given for the same frame leave the
    // finger up.
    for (auto& p : due) p.action();
    engine_.tick(kFrame);
    // Counted before the hook runs, so framesRun includes this frame and anything planned
    // afterwards belongs to the next one.
    ++frames_;
    if (engine_.quitRequested()) stop();
    if (frameHook_) frameHook_();
    // The added half makes the cut to int a rounding, so the result is 60 even if 1 / kFrame comes
    // out slightly below it.
    if (pacer_) pacer_->wait(static_cast<int>(1 / kFrame + 0.5f));
}

// Switching on twice keeps the existing pacer; switching off destroys it, so a later switch on
// starts with a new one.
void Runner::paceToWallClock(bool on) {
    if (on && !pacer_) pacer_ = std::make_unique<FramePacer>();
    if (!on) pacer_.reset();
}

void Runner::plan(uint64_t framesFromNow, std::function<void()> action) {
    planned_.push_back({frames_ + framesFromNow, std::move(action)});
}

// The id must be 0 or 1, as it indexes a two-element array. The remembered state fills the gaps: a
// release without a position lifts the finger where it last was, and a move without a press leaves
// it up.
void Runner::finger(int id, std::optional<bool> down, std::optional<engine::Vec2> position) {
    Finger& f = fingers_[id];
    if (down) f.down = *down;
    if (position) f.position = *position;
    engine_.input().setFinger(id, f.down, f.position);
}

// The point is worked out when the command runs, from where the collider and camera are at that
// moment. An object that moves afterwards is not followed.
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

std::string Runner::where(const Command& c) { return "line " + std::to_string(c.line) + ": "; }

// tick itself can set stopped_ when the app quits, so a wait of 10 seconds may run fewer than 600
// frames.
void Runner::runFrames(uint64_t n) {
    for (uint64_t i = 0; i < n && !stopped_; ++i) tick();
}

Runner::Result Runner::wait(const Command& c) {
    runFrames(framesOf(num(c.args[0])));
    return std::nullopt;
}

Runner::Result Runner::frames(const Command& c) {
    runFrames(static_cast<uint64_t>(num(c.args[0])));
    return std::nullopt;
}

// Written at once rather than planned, so the setting is in place before the next frame's inputs.
Runner::Result Runner::set(const Command& c) {
    engine_.settings().setString(c.args[0], c.args[1]);
    return std::nullopt;
}

Runner::Result Runner::seti(const Command& c) {
    engine_.settings().setInt(c.args[0], static_cast<int>(num(c.args[1])));
    return std::nullopt;
}

std::optional<engine::Vec2> Runner::pressOn(const Command& c, std::string& why) {
    const auto at = colliderPoint(c.args[0], why);
    if (!at) {
        why = where(c) + c.verb + ": " + why;
        return std::nullopt;
    }
    plan(0, [this, p = *at] { finger(0, true, p); });
    return at;
}

// The finger is down for one frame and up in the next, so the release needs a second frame to run:
// after "tap" and "frames 1" the finger is still down.
Runner::Result Runner::tap(const Command& c) {
    std::string why;
    if (!pressOn(c, why)) return why;
    plan(1, [this] { finger(0, false, std::nullopt); });
    return std::nullopt;
}

// With a duration of 0.05 seconds and F as the next frame, the press falls on F, the three steps
// on F+1 to F+3 and the release on F+4. The script has to run those frames itself, as the command
// only plans them.
Runner::Result Runner::drag(const Command& c) {
    std::string why;
    const auto from = pressOn(c, why);
    if (!from) return why;
    // A duration of 0 still gets one step, so the finger jumps to the target in the frame after
    // the press.
    const uint64_t steps = std::max<uint64_t>(1, framesOf(num(c.args[3])));
    const engine::Vec2 to = point(c.args[1], c.args[2]);
    motions_.push_back({frames_, steps, *from, to});
    plan(steps + 1, [this, to] { finger(0, false, to); });
    return std::nullopt;
}

Runner::Result Runner::tapAt(const Command& c) {
    fingerAt(0, true, point(c.args[0], c.args[1]));
    plan(1, [this] { finger(0, false, std::nullopt); });
    return std::nullopt;
}

// Never fails; it returns a Result so that the press, move and release commands can pass it
// straight on.
Runner::Result Runner::fingerAt(int id, std::optional<bool> down,
                                std::optional<engine::Vec2> position) {
    plan(0, [this, id, down, position] { finger(id, down, position); });
    return std::nullopt;
}

Runner::Result Runner::press(const Command& c) {
    return fingerAt(0, true, point(c.args[0], c.args[1]));
}
Runner::Result Runner::move(const Command& c) {
    return fingerAt(0, std::nullopt, point(c.args[0], c.args[1]));
}
Runner::Result Runner::release(const Command&) { return fingerAt(0, false, std::nullopt); }
Runner::Result Runner::press2(const Command& c) {
    return fingerAt(1, true, point(c.args[0], c.args[1]));
}
Runner::Result Runner::move2(const Command& c) {
    return fingerAt(1, std::nullopt, point(c.args[0], c.args[1]));
}
Runner::Result Runner::release2(const Command&) { return fingerAt(1, false, std::nullopt); }

// Whatever is neither "back" nor "K" becomes W, which is right only because the script's check
// admits just those three names. A new key has to be added in both places.
Runner::Result Runner::key(const Command& c) {
    const engine::Key k = c.args[0] == "back" ? engine::Key::Back
                          : c.args[0] == "K"  ? engine::Key::K
                                              : engine::Key::W;
    plan(0, [this, k] { engine_.input().setKey(k, true); });
    plan(1, [this, k] { engine_.input().setKey(k, false); });
    return std::nullopt;
}

// No frame is run first, so inputs planned since the last one have not been applied yet.
Runner::Result Runner::screenshot(const Command& c) {
    // A picture of the sky alone would pass for the scene: without the player's drawing, none.
    if (!engine::hasScreenshotHook())
        return where(c) + "screenshot: no renderer to draw pictures with";
    if (!engine::captureScreenshot(engine_, c.args[0]))
        return where(c) + "screenshot: no picture written to " + inQuotes(c.args[0]);
    return std::nullopt;
}

// Focus goes before the pause, and foreground undoes them in reverse. The flag refuses a second
// background in a row, so these commands send pauses and resumes in turn. Frames can still be run
// meanwhile, as tick does not look at it.
Runner::Result Runner::background(const Command& c) {
    if (inBackground_) return where(c) + "background: the app is in the background already";
    inBackground_ = true;
    engine_.sendApplicationFocus(false);
    engine_.sendApplicationPause(true);
    return std::nullopt;
}

Runner::Result Runner::foreground(const Command& c) {
    if (!inBackground_) return where(c) + "foreground: the app is not in the background";
    inBackground_ = false;
    engine_.sendApplicationPause(false);
    engine_.sendApplicationFocus(true);
    return std::nullopt;
}

// Stops directly instead of leaving it to tick to notice the quit, so no further frame runs and
// inputs still planned are dropped.
Runner::Result Runner::quit(const Command&) {
    engine_.quit();
    stop();
    return std::nullopt;
}

// The walk over the objects cannot be cut short, so the test of found is what keeps the first
// match.
engine::GameObject* Runner::anyObject(const std::string& nameOrPath) const {
    if (engine::GameObject* active = engine_.find(nameOrPath)) return active;
    engine::GameObject* found = nullptr;
    engine_.forEachObject(
        [&](engine::GameObject& o) {
            if (!found && (o.name() == nameOrPath || o.path() == nameOrPath)) found = &o;
        },
        true);
    return found;
}

Runner::Result Runner::dump(const Command& c) {
    engine::GameObject* o = anyObject(c.args[0]);
    if (!o) return where(c) + "dump: no object " + inQuotes(c.args[0]);
    // One enabled renderer is enough here. Being active in the hierarchy is asked for on top when
    // the line is written, so an inactive object is still dumped, with visible false.
    bool visible = false;
    for (engine::Renderer* r : o->getComponents<engine::Renderer>())
        visible = visible || (r->isActiveAndEnabled() && r->rendererEnabled);
    auto* skeleton = o->getComponent<engine::SkeletonAnimation>();
    // Guards each use of the skeleton's state and skin below: without a valid one, tracks stays
    // "[]" and skin is null.
    const bool posed = skeleton && skeleton->valid();
    std::string tracks = "[";
    for (int i = 0; posed && i < skeleton->state()->trackCount(); ++i) {
        const engine::TrackEntry* entry = skeleton->state()->getCurrent(i);
        // Empty tracks are left out but keep their numbers, so the list may go from track 0 to
        // track 2. The comma therefore depends on the text so far and not on i.
        if (!entry) continue;
        if (tracks.size() > 1) tracks += ',';
        tracks += "{\"track\":" + std::to_string(i) + ",\"anim\":";
        engine::Trace::appendJsonString(tracks, entry->animationName());
        tracks += entry->loop() ? ",\"loop\":true}" : ",\"loop\":false}";
    }
    tracks += ']';
    const engine::Transform& t = o->transform();
    const engine::Vec3 p = t.position(), r = t.eulerAngles(), s = t.lossyScale();
    engine_.trace()
        .event("dump")
        .str("obj", o->name())
        .nums("position", {p.x, p.y, p.z})
        .nums("rotation", {r.x, r.y, r.z})
        .nums("scale", {s.x, s.y, s.z})
        .boolean("active", o->activeInHierarchy())
        .boolean("visible", visible && o->activeInHierarchy())
        .strOrNull("skin", posed ? &skeleton->skeleton()->skinName() : nullptr)
        .raw("tracks", tracks)
        .end();
    return std::nullopt;
}

// Takes effect at once and stays until another tilt replaces it.
Runner::Result Runner::tilt(const Command& c) {
    engine_.device().gyroscopeGravity = {static_cast<float>(num(c.args[0])),
                                         static_cast<float>(num(c.args[1])),
                                         static_cast<float>(num(c.args[2]))};
    return std::nullopt;
}

}  // namespace runner
