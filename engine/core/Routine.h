#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine's frame loop.
//
//   Routine blink(SpriteRenderer& r) {
//       co_await seconds(0.5f);   // scaled game time
//       r.enabled = false;
//       co_await nextFrame();
//   }
//   startRoutine(blink(renderer));
//
// Awaiting a Routine runs it nested inside the caller; awaiting a RoutineHandle waits until that
// separately started routine has finished.
//
// g++ 12 destroys a temporary argument written inside a co_await expression twice (a lambda
// holding a shared_ptr, a std::function built from one). Name such a value first:
//   auto ready = until([p] { return p->done; });
//   co_await ready;
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Scheduler;
struct RoutineEntry;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;  // the scheduled routine this coroutine runs under
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resume {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resume{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        auto h = h_;
        h_ = {};
        return h;
    }

    // Nested await: the child runs under the parent's scheduled entry.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline Wait nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline Wait endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Scaled game seconds; a wait of zero or less still lasts until the next frame.
inline Wait seconds(float s) { return {WaitKind::Seconds, s, {}}; }
// Real seconds: ignores the time scale and pauses.
inline Wait realSeconds(float s) { return {WaitKind::RealSeconds, s, {}}; }
// Checked once a frame, after the updates.
inline Wait until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
// Until a separately started routine has finished (or was stopped).
inline Wait finished(RoutineHandle other) {
    return {WaitKind::Routine, static_cast<double>(other.id), {}};
}

}  // namespace engine
