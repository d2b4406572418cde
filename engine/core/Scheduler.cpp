#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

// Frame times are sums of float steps; a wait that is due within this much counts as due.
constexpr double kSlack = 1e-6;
// Fewer dead entries than this in a list are not worth a compacting walk.
constexpr size_t kMinGarbage = 64;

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
    owned_[owner].push_back(e.id);
    ++liveRoutines_;
    const RoutineHandle handle{e.id};
    resume(e);  // runs at once up to its first wait
    reap();
    return handle;
}

RoutineEntry* Scheduler::findEntry(uint64_t id) const {
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const auto& e, uint64_t wanted) { return e->id < wanted; });
    return it != routines_.end() && (*it)->id == id ? it->get() : nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(uint64_t id) const {
    auto it = std::lower_bound(timers_.begin(), timers_.end(), id,
                               [](const Timer& t, uint64_t wanted) { return t.id < wanted; });
    return it != timers_.end() && it->id == id ? &*it : nullptr;
}

Scheduler::Timer* Scheduler::findTimer(uint64_t id) {
    return const_cast<Timer*>(std::as_const(*this).findTimer(id));
}

void Scheduler::kill(RoutineEntry& e) {
    if (e.dead) return;
    e.dead = true;
    --liveRoutines_;
    release(e.owner, e.id);
    dying_.push_back(&e);
}

void Scheduler::kill(Timer& t) {
    if (t.dead) return;
    t.dead = true;
    t.fn = nullptr;  // a timer cancelled from its own call is running a copy
    ++deadTimers_;
    release(t.owner, t.id);
}

void Scheduler::release(const Component* owner, uint64_t id) {
    // An emptied list stays for the owner's next routine; stopAll drops it.
    auto it = owned_.find(owner);
    if (it != owned_.end()) std::erase(it->second, id);
}

void Scheduler::stop(RoutineHandle handle) {
    if (RoutineEntry* e = findEntry(handle.id)) kill(*e);
    reap();
}

void Scheduler::stopAll(const Component* owner) {
    auto it = owned_.find(owner);
    if (it != owned_.end()) {
        const std::vector<uint64_t> ids = std::move(it->second);
        owned_.erase(it);  // before the kills, which would each look for their id in it
        for (uint64_t id : ids) {
            if (RoutineEntry* e = findEntry(id))
                kill(*e);
            else if (Timer* t = findTimer(id))
                kill(*t);
        }
    }
    reap();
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
    if (e.root.done()) kill(e);
}

bool Scheduler::ready(const RoutineEntry& e) const {
    switch (e.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return *clocks_.time + kSlack >= e.wakeAt;
        case WaitKind::RealSeconds:
            return *clocks_.realTime + kSlack >= e.wakeAt;
        case WaitKind::Until:
            return !e.until || e.until();
        case WaitKind::Routine:
            return !isRunning(RoutineHandle{static_cast<uint64_t>(e.wakeAt)});
        default:
            return false;
    }
}

void Scheduler::resumeFrame() {
    const uint64_t frame = *clocks_.frame;
    ++depth_;  // no reaping or compacting while these loops walk the lists
    // Index loop: routines started while resuming are appended and wait for a later frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.dead && !e.running && e.frame < frame && ready(e)) resume(e);
    }
    fireTimers();
    --depth_;
    reap();
}

void Scheduler::fireTimers() {
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.dead || *clocks_.time + kSlack < t.next) continue;
        auto fn = t.fn;  // the call may add timers and move the list
        if (t.interval > 0)
            t.next += t.interval;
        else
            kill(t);
        fn();
    }
}

void Scheduler::resumeEndOfFrame() {
    const uint64_t frame = *clocks_.frame;
    ++depth_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.dead && e.wait == WaitKind::EndOfFrame && e.frame <= frame) resume(e);
    }
    --depth_;
    reap();
}

TimerHandle Scheduler::addTimer(Component* owner, std::function<void()> fn, double first,
                                double interval) {
    const uint64_t id = nextId_++;
    timers_.push_back({id, owner, std::move(fn), *clocks_.time + first, interval});
    owned_[owner].push_back(id);
    return {id};
}

void Scheduler::cancelTimer(TimerHandle handle) {
    if (Timer* t = findTimer(handle.id)) kill(*t);
    reap();
}

void Scheduler::cancelTimers(const Component* owner) {
    auto it = owned_.find(owner);
    if (it == owned_.end()) return;
    const std::vector<uint64_t> ids = it->second;  // the kills take their ids out of the list
    for (uint64_t id : ids)
        if (Timer* t = findTimer(id)) kill(*t);
    reap();
}

bool Scheduler::hasTimers(const Component* owner) const {
    auto it = owned_.find(owner);
    if (it == owned_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [this](uint64_t id) { return findTimer(id) != nullptr; });
}

// Destroys the coroutines of dead routines, in start order, once none is on the stack; then
// compacts a list when its dead entries have come to outnumber its live ones.
void Scheduler::reap() {
    if (depth_ > 0) return;
    ++depth_;  // a destroyed coroutine's locals may stop routines: they join the next batch
    while (!dying_.empty()) {
        reaping_.swap(dying_);
        std::sort(reaping_.begin(), reaping_.end(), [](auto* a, auto* b) { return a->id < b->id; });
        for (RoutineEntry* e : reaping_) {
            e->root.destroy();
            e->root = {};
            e->until = nullptr;
        }
        deadRoutines_ += reaping_.size();
        reaping_.clear();
    }
    --depth_;
    if (worthCompacting(deadRoutines_, routines_.size())) {
        std::erase_if(routines_, [](const auto& e) { return e->dead && !e->root; });
        deadRoutines_ = 0;
    }
    if (worthCompacting(deadTimers_, timers_.size())) {
        std::erase_if(timers_, [](const Timer& t) { return t.dead; });
        deadTimers_ = 0;
    }
}

bool Scheduler::worthCompacting(size_t dead, size_t size) {
    return dead >= kMinGarbage && 2 * dead > size;
}

}  // namespace engine
