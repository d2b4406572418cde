#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

// Frame times are sums of float steps; a wait that is due within this much counts as due.
constexpr double kSlack = 1e-6;

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->root) e->root.destroy();
}

RoutineHandle Scheduler::start(Component* owner, Routine routine) {
    auto root = routine.release();
    if (!root) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->scheduler = this;
    entry->owner = owner;
    entry->root = root;
    entry->resumePoint = root;
    root.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    const RoutineHandle handle{e.id};
    resume(e);  // runs at once up to its first wait
    sweep();
    return handle;
}

RoutineEntry* Scheduler::findEntry(uint64_t id) const {
    for (auto& e : routines_)
        if (e->id == id) return e.get();
    return nullptr;
}

void Scheduler::stop(RoutineHandle handle) {
    if (RoutineEntry* e = findEntry(handle.id)) e->dead = true;
    sweep();
}

void Scheduler::stopAll(const Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->dead = true;
    cancelTimers(owner);
    sweep();
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    const RoutineEntry* e = findEntry(handle.id);
    return e && !e->dead;
}

void Scheduler::registerWait(RoutineEntry& e, const Wait& wait) {
    e.wait = wait.kind;
    e.until = wait.until;
    e.frame = *clocks_.frame;
    switch (wait.kind) {
        case WaitKind::Seconds:
            e.wakeAt = *clocks_.time + wait.amount;
            break;
        case WaitKind::RealSeconds:
            e.wakeAt = *clocks_.realTime + wait.amount;
            break;
        case WaitKind::Routine:
            e.wakeAt = wait.amount;
            break;
        // A wait for the end of the frame made while ending the frame waits for the next one.
        case WaitKind::EndOfFrame:
            e.frame += *clocks_.inEndOfFrame ? 1 : 0;
            break;
        default:
            break;
    }
}

void Scheduler::resume(RoutineEntry& e) {
    if (e.dead || e.running) return;
    e.running = true;
    e.wait = WaitKind::None;
    ++depth_;
    e.resumePoint.resume();
    --depth_;
    e.running = false;
    if (e.root.done()) e.dead = true;
}

void Scheduler::resumeFrame() {
    const uint64_t frame = *clocks_.frame;
    ++depth_;  // no sweeping while these loops walk the lists
    // Index loop: routines started while resuming are appended and wait for a later frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.running || e.frame >= frame) continue;
        bool ready = false;
        switch (e.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                ready = *clocks_.time + kSlack >= e.wakeAt;
                break;
            case WaitKind::RealSeconds:
                ready = *clocks_.realTime + kSlack >= e.wakeAt;
                break;
            case WaitKind::Until:
                ready = !e.until || e.until();
                break;
            case WaitKind::Routine:
                ready = !isRunning(RoutineHandle{static_cast<uint64_t>(e.wakeAt)});
                break;
            default:
                break;
        }
        if (ready) resume(*routines_[i]);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = *timers_[i];
        if (t.dead || *clocks_.time + kSlack < t.next) continue;
        if (t.interval > 0)
            t.next += t.interval;
        else
            t.dead = true;
        auto fn = t.fn;  // the call may add timers and move the vector
        fn();
    }
    --depth_;
    sweep();
}

void Scheduler::resumeEndOfFrame() {
    const uint64_t frame = *clocks_.frame;
    ++depth_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.dead && e.wait == WaitKind::EndOfFrame && e.frame <= frame) resume(e);
    }
    --depth_;
    sweep();
}

TimerHandle Scheduler::addTimer(Component* owner, std::function<void()> fn, double first,
                                double interval) {
    const uint64_t id = nextId_++;
    timers_.push_back(std::unique_ptr<Timer>(
        new Timer{id, owner, std::move(fn), *clocks_.time + first, interval}));
    return {id};
}

void Scheduler::cancelTimer(TimerHandle handle) {
    for (auto& t : timers_)
        if (t->id == handle.id) t->dead = true;
}

void Scheduler::cancelTimers(const Component* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) t->dead = true;
}

bool Scheduler::hasTimers(const Component* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [owner](auto& t) { return !t->dead && t->owner == owner; });
}

void Scheduler::sweep() {
    if (depth_ > 0) return;  // a routine is on the stack; its frame must stay alive
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->dead || e->running) return false;
        e->root.destroy();
        return true;
    });
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

}  // namespace engine
