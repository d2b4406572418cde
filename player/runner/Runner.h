#pragma once
// Plays a parsed script against an engine whose scene is loaded: the frames, the fingers, the
// keys, the stored settings, the device's tilt, the app's background and quit moments, and the
// screenshots and dumps that look at the result. Inputs are planned for the frame they belong to
// and set as raw platform state just before that frame's tick, so only "wait" and "frames" move
// time; inputs planned past the last frame run never happen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "player/runner/FramePacer.h"
#include "player/runner/Script.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace runner {

class Runner {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit Runner(engine::Engine& engine) : engine_(engine) {}

    // Every command in order; stops at one that cannot run and returns "line N: why".
    std::optional<std::string> run(const Script& script);
    // One frame: the inputs planned for it, then the engine's tick, then the frame hook.
    void tick();
    uint64_t framesRun() const { return frames_; }
    // Runs after every frame (a window draws there); none by default.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // Each frame then lasts a sixtieth of a second on the wall clock, as in a window, so answers
    // from the network arrive after as many frames as they would for a person; off by default.
    void paceToWallClock(bool on);
    // Ends a run early: no later frame is ticked and no later command runs. A frame after which
    // the app has quit ends it too.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // The commands, one per verb (Script.cpp's table points at them); each returns why it
    // cannot run, or nothing.
    using Result = std::optional<std::string>;
    Result wait(const Command& c);
    Result frames(const Command& c);
    Result set(const Command& c);
    Result seti(const Command& c);
    Result tap(const Command& c);
    Result drag(const Command& c);
    Result tapAt(const Command& c);
    Result press(const Command& c);
    Result move(const Command& c);
    Result release(const Command& c);
    Result press2(const Command& c);
    Result move2(const Command& c);
    Result release2(const Command& c);
    Result key(const Command& c);
    Result screenshot(const Command& c);
    // The app's pause and resume moments, as a window's minimising and restoring sends them.
    Result background(const Command& c);
    Result foreground(const Command& c);
    // The app quits (Engine::quit) and the run ends here.
    Result quit(const Command& c);
    // One "dump" trace line: NAME's world position, rotation and scale, whether it is active
    // and visible, its skeleton's skin and each track's current animation.
    Result dump(const Command& c);
    // The device's gravity vector (what the parallax reads once its gyroscope is on).
    Result tilt(const Command& c);

private:
    struct Planned {
        uint64_t frame;  // applied just before this frame's tick (0 = the first one run)
        std::function<void()> action;
    };
    // A finger moving in a straight line, one step a frame, over frames (start, start + steps].
    struct Motion {
        uint64_t start, steps;
        engine::Vec2 from, to;
    };
    void plan(uint64_t framesFromNow, std::function<void()> action);
    void runFrames(uint64_t n);
    static std::string where(const Command& c);  // "line N: "
    // Plans a finger's press (true), move (none) or release (false) for the next frame.
    Result fingerAt(int id, std::optional<bool> down, std::optional<engine::Vec2> position);
    // Plans a press on NAME's collider; its screen point, or why there is none.
    std::optional<engine::Vec2> pressOn(const Command& c, std::string& why);
    // Raw state of a finger; what is not given stays as it is.
    void finger(int id, std::optional<bool> down, std::optional<engine::Vec2> position);
    // The object of that name or path, active or not (the first active one wins).
    engine::GameObject* anyObject(const std::string& nameOrPath) const;
    // The screen point of the centre of NAME's first enabled 2D collider, or why there is none.
    std::optional<engine::Vec2> colliderPoint(const std::string& name, std::string& why) const;

    engine::Engine& engine_;
    std::function<void()> frameHook_;
    std::unique_ptr<FramePacer> pacer_;
    bool stopped_ = false;
    bool inBackground_ = false;
    uint64_t frames_ = 0;
    std::vector<Planned> planned_;  // in the order planned
    std::vector<Motion> motions_;
    struct Finger {
        bool down = false;
        engine::Vec2 position;
    } fingers_[2];
};

}  // namespace runner
