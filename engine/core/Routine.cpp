/*
 * Links nested coroutines to one scheduler entry and manages the lifetime of their frames.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The exception stops here; an awaiting parent then resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::error("a timed routine ended with an exception");
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().entry = parent.promise().entry;
    h_.promise().continuation = parent;
    // Returning the child's handle starts it at once, without returning to the scheduler.
    return h_;
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineEntry* entry = h.promise().entry;
    // The innermost waiting coroutine is the one to resume, not the entry's outermost one.
    entry->resumePoint = h;
    entry->scheduler->registerWait(*entry, *this);
}

}  // namespace engine
