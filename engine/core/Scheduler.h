#pragma once
// Runs the routines and repeating timers of every component at their places in the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;  // the innermost suspended coroutine
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    uint64_t frame = 0;  // resumable from the frame after this one (end of frame: this one)
    std::function<bool()> until;
    bool dead = false;
    bool running = false;
};

class Scheduler {
public:
    struct Clocks {
        const double* time;
        const double* realTime;
        const uint64_t* frame;
        const bool* inEndOfFrame;
    };
    explicit Scheduler(Clocks clocks) : clocks_(clocks) {}
    ~Scheduler();

    RoutineHandle start(Component* owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;

    TimerHandle addTimer(Component* owner, std::function<void()> fn, double first, double interval);
    void cancelTimer(TimerHandle handle);
    void cancelTimers(const Component* owner);
    bool hasTimers(const Component* owner) const;

    // The frame's two resume points: after the updates, and at the end of the frame.
    void resumeFrame();
    void resumeEndOfFrame();

    // Called by a wait while its coroutine suspends.
    void registerWait(RoutineEntry& entry, const Wait& wait);
    size_t routineCount() const { return routines_.size(); }

private:
    struct Timer {
        uint64_t id;
        Component* owner;
        std::function<void()> fn;
        double next;
        double interval;
        bool dead = false;
    };
    void resume(RoutineEntry& e);
    void sweep();
    RoutineEntry* findEntry(uint64_t id) const;

    Clocks clocks_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes in progress; sweeping waits until they return
};

}  // namespace engine
