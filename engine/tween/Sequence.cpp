/*
 * Plays children and callbacks from a sorted list of entries as its own time moves. The base class
 * timing calls apply, which compares the new position with last_ and walks the entries forward or
 * backward, handing children their local time through goTo. resetPass readies the done and rewound
 * flags when a loop or replay starts.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Replaces the default OutQuad, so apply can take the position straight from the time.
Sequence::Sequence() : Tween(0) { setEase(Ease::Linear, 0, 0); }

bool Sequence::canAdd(const char* what) const {
    if (!started() && !ended()) return true;
    Log::warning(std::string("Sequence: cannot add ") + what + " after the sequence has started");
    return false;
}

bool Sequence::insert(double at, const std::shared_ptr<Tween>& child) {
    if (!canAdd("a tween")) return false;
    if (!child || child->started() || child->ended() || child->nested()) {
        Log::warning("Sequence: only a fresh tween that is in no sequence can be added");
        return false;
    }
    if (child->contains(this)) {
        Log::warning("Sequence: a sequence cannot contain itself");
        return false;
    }
    // Must come before markNested, after which setLoops is refused; an endless child has a full
    // duration of -1, which gives no end to place.
    if (child->loops() < 0) {
        Log::warning("Sequence: endless loops inside a sequence play once");
        child->setLoops(1, LoopType::Restart);
    }
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    // goTo counts from after the delay, so the delay goes into the start: at 2 with delay 0.5 and
    // three loops of 1 s, the entry spans 2.5 to 5.5.
    const double start = at + child->delay();
    child->markNested();
    add({start, start + child->fullDuration() - child->delay(), child, {}});
    // Leaves out the child's delay, so join lines up with the insert time.
    lastStart_ = at;
    return true;
}

bool Sequence::insertCallback(double at, std::function<void()> fn) {
    if (!canAdd("a callback")) return false;
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    add({at, at, nullptr, std::move(fn)});
    lastStart_ = at;
    return true;
}

void Sequence::appendInterval(double seconds) {
    if (!canAdd("an interval") || !(seconds > 0)) return;
    length_ += seconds;
    setDuration(static_cast<float>(length_));
}

void Sequence::add(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double s, const Entry& e) { return s < e.start; });
    length_ = std::max(length_, entry.end);
    entries_.insert(at, std::move(entry));
    setDuration(static_cast<float>(length_));
}

bool Sequence::touches(const void* key) const {
    if (Tween::touches(key)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [key](const Entry& e) { return e.tween && e.tween->touches(key); });
}

bool Sequence::contains(const Tween* other) const {
    if (other == this) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [other](const Entry& e) { return e.tween && e.tween->contains(other); });
}

void Sequence::replay(bool fromEnd) {
    Tween::replay(fromEnd);
    resetPass(fromEnd);
}

void Sequence::loopBegan(long long loop) {
    resetPass(loopType() == LoopType::Yoyo && loop % 2 != 0);
}

// The children go with it, so their handles read as ended too.
void Sequence::killed() {
    for (Entry& e : entries_)
        if (e.tween) e.tween->kill(false);
}

void Sequence::resetPass(bool fromEnd) {
    // A position outside the timeline picks the direction of the next apply: -1 makes even 0 a
    // forward step, so callbacks at 0 run, and length_ + 1 makes even the end a backward one.
    last_ = fromEnd ? length_ + 1 : -1;
    for (Entry& e : entries_) {
        if (fromEnd) {
            // A callback's done flag stays set on the way back, so it does not run again until a
            // forward pass clears it.
            e.rewound = false;
        } else {
            e.done = false;
            if (e.tween) e.tween->replay(false);
        }
    }
}

void Sequence::apply(float eased, double time) {
    // The uneased position when linear keeps callback times exact; the end is the end exactly.
    double at =
        ease() == Ease::Linear ? time : std::clamp(static_cast<double>(eased), 0.0, 1.0) * length_;
    // The duration is a float and may round below length_: 0.7 becomes about 0.69999999, which
    // would leave a callback at 0.7 unreached.
    if (at >= duration()) at = length_;
    if (at >= last_)
        forward(at);
    else
        backward(at);
    last_ = at;
}

void Sequence::forward(double time) {
    // Indexes, not iterators: nothing is added once started, but stay plain and safe.
    for (size_t i = 0; i < entries_.size() && !ended(); ++i) {
        Entry& e = entries_[i];
        if (e.start > time) break;
        if (e.done) continue;
        if (!e.tween) {
            e.done = true;
            invoke(e.callback);
            continue;
        }
        if (e.tween->state() == State::Killed) {
            e.done = true;
            continue;
        }
        if (e.tween->state() == State::Completed) e.tween->replay(false);
        const bool reached = time >= e.end;
        // Past its end a child gets its whole length: an entry from 1 to 3 gets 2 at time 5, and
        // 1.5 at time 2.5.
        const double local = reached ? e.end - e.start : time - e.start;
        e.done = reached;
        e.rewound = local <= 0;
        e.tween->goTo(local);
    }
}

void Sequence::backward(double time) {
    // Last to first, so where children change the same value, the earliest has the final word.
    for (size_t i = entries_.size(); i-- > 0 && !ended();) {
        Entry& e = entries_[i];
        if (e.end <= time || e.rewound) continue;  // not reached yet going back
        if (!e.tween || e.tween->state() == State::Killed) {
            e.rewound = true;
            continue;
        }
        if (e.tween->state() == State::Completed) e.tween->replay(true);
        const double local = time <= e.start ? 0.0 : time - e.start;
        e.rewound = local <= 0;
        e.done = false;
        e.tween->goTo(local);
    }
}

}  // namespace engine
