#pragma once
// Runs the routines and repeating timers of every component at their places in the frame.
//
// Routines resume, and timers fire, in the order they were started. A stopped or finished
// routine's coroutine is destroyed at once, or, when a routine is on the stack, as soon as none
// is. Starting, stopping and cancelling cost the same however many routines and timers are
// alive; each frame visits the live ones once.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;                 // null once the coroutine is destroyed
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
    // Every routine and timer of the owner, found without a walk over the others.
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
    // Routines started and not yet finished or stopped.
    size_t routineCount() const { return liveRoutines_; }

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
    bool ready(const RoutineEntry& e) const;
    void fireTimers();
    void kill(RoutineEntry& e);
    void kill(Timer& t);
    void reap();
    void release(const Component* owner, uint64_t id);
    static bool worthCompacting(size_t dead, size_t size);
    RoutineEntry* findEntry(uint64_t id) const;
    const Timer* findTimer(uint64_t id) const;
    Timer* findTimer(uint64_t id);

    Clocks clocks_;
    // Both lists are in id order (ids only grow), so an id is found by binary search. Dead
    // entries stay until enough of them gather to make compacting them worth its walk.
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<Timer> timers_;
    // The ids of each owner's live routines and timers, so an owner's work is found directly;
    // an owner's list goes when stopAll (its deactivation or destruction) stops it all.
    std::unordered_map<const Component*, std::vector<uint64_t>> owned_;
    std::vector<RoutineEntry*> dying_;  // dead, their coroutines not yet destroyed
    std::vector<RoutineEntry*> reaping_;
    size_t deadRoutines_ = 0;  // dead entries whose coroutines are gone
    size_t deadTimers_ = 0;
    size_t liveRoutines_ = 0;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes in progress; reaping waits until they return
};

}  // namespace engine
