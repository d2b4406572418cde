/*
 * Turns elapsed time into a loop number and position, then into eased progress for the subclass. A
 * tween on its own is moved by advance and a nested one by its parent; both lead to goTo, which
 * starts the tween, reports loop changes, applies the position and completes it. Subclass hooks
 * and callbacks can end the tween, so ended() is checked again along the way.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
float sanitize(float seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0.f; }
}  // namespace

Tween::Tween(float duration) : duration_(sanitize(duration)) {}

void Tween::setEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    amplitude_ = amplitude;
    period_ = period;
}

void Tween::setDelay(float seconds) {
    // The parent worked out the entry's start and end from the delay and loops when it was added.
    if (nested_) {
        Log::warning("Tween: the delay of a tween inside a sequence is fixed once it is added");
        return;
    }
    delay_ = sanitize(seconds);
}

void Tween::setLoops(int loops, LoopType type) {
    if (nested_) {
        Log::warning("Tween: the loops of a tween inside a sequence are fixed once it is added");
        return;
    }
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::setUpdateMode(UpdateMode mode) { mode_ = mode; }

void Tween::setDuration(float seconds) { duration_ = sanitize(seconds); }

double Tween::fullDuration() const {
    return loops_ < 0 ? -1.0 : delay_ + static_cast<double>(duration_) * loops_;
}

void Tween::markNested() { nested_ = true; }

void Tween::replay(bool fromEnd) {
    (void)fromEnd;
    if (state_ == State::Killed) return;
    // started_ and loop_ are kept: startup does not run again, and the next goTo can see a jump
    // back to an earlier loop.
    if (state_ == State::Completed) state_ = State::Running;
    finishing_ = false;
}

void Tween::invoke(std::function<void()>& slot) {
    if (!slot) return;
    // Run a moved-out copy: the callback may assign a new one, or end this tween, meanwhile.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    // The slot is filled again for the next update or pass, unless the callback put something
    // there.
    if (!slot) slot = std::move(fn);
}

void Tween::advance(float dt) {
    if (ended() || nested_) return;
    elapsed_ += sanitize(dt);
    goTo(elapsed_ - delay_);
}

void Tween::goTo(double time) {
    if (ended() || !(time >= 0)) return;  // before the delay has passed
    if (!started_) {
        begin();
        if (ended()) return;
    }
    if (duration_ <= 0) {
        applyPhase(loop_, 0);
        if (!ended()) complete();
        return;
    }
    const bool endless = loops_ < 0;
    const double d = duration_;
    const bool atEnd = !endless && time >= d * loops_;
    // Three loops of 2 s: time 5 is loop 2 at 1 s, while time 6 stays in loop 2 at its end instead
    // of opening loop 3.
    const long long loop = atEnd ? loops_ - 1 : static_cast<long long>(time / d);
    const double within = atEnd ? d : std::clamp(time - static_cast<double>(loop) * d, 0.0, d);
    if (loop > loop_) {
        applyPhase(loop_, d);  // close the loop we were in; whole loops skipped in between
        if (ended()) return;
        loop_ = loop;
        loopBegan(loop_);
    } else if (loop < loop_) {
        loop_ = loop;
        loopBegan(loop_);
    }
    if (ended()) return;
    applyPhase(loop_, within);
    if (atEnd && !ended()) complete();
}

void Tween::begin() {
    started_ = true;
    state_ = State::Running;
    startup();
    loopBegan(0);
}

void Tween::applyPhase(long long loop, double within) {
    const double p = duration_ > 0 ? within / duration_ : 1.0;
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 != 0;
    // Odd yoyo loops retrace the same curve: with a duration of 2 s, 0.5 s into loop 1 gives u =
    // 0.75 and time 1.5.
    const double u = backwards ? 1.0 - p : p;
    apply(evaluateEase(ease_, static_cast<float>(u), amplitude_, period_), u * duration_);
    if (!ended()) invoke(onUpdate_);
}

void Tween::complete() {
    // Set first, so a finish or kill from the callbacks below finds the tween ended.
    state_ = State::Completed;
    finished();
    invoke(onComplete_);
}

void Tween::finish() {
    if (ended() || finishing_) return;
    finishing_ = true;
    if (duration_ <= 0 || loops_ >= 0) {
        goTo(duration_ <= 0 ? 0.0 : static_cast<double>(duration_) * loops_);
        return;
    }
    if (!started_) begin();
    if (ended()) return;
    applyPhase(loop_, duration_);
    if (!ended()) complete();
}

void Tween::kill(bool complete) {
    // A callback run by finish cannot finish the tween again, but a plain kill still gets through.
    if (ended() || (complete && finishing_)) return;
    if (complete) finish();
    if (ended()) return;
    state_ = State::Killed;
    killed();
}

}  // namespace engine
