#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Counts nesting so retired entries are freed only between outermost calls, never under a
// running callback.
class AnimationState::Call {
public:
    explicit Call(AnimationState& state) : state_(state) {
        if (state_.depth_++ == 0) state_.retired_.clear();
    }
    ~Call() { --state_.depth_; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

private:
    AnimationState& state_;
};

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {}

AnimationState::~AnimationState() = default;

// ---- lookups -------------------------------------------------------------------------------

const SkeletonData::Animation* AnimationState::find(std::string_view name, const char* operation,
                                                    int track) const {
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    if (!animation)
        Log::warning("skeleton \"" + data_->name() + "\": " + operation + " on track " +
                     std::to_string(track) + ": no animation named \"" + std::string(name) + "\"");
    return animation;
}

bool AnimationState::validTrack(int track, const char* operation) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::warning("skeleton \"" + data_->name() + "\": " + operation + ": track " +
                 std::to_string(track) + " is outside 0.." + std::to_string(kMaxTracks - 1));
    return false;
}

bool AnimationState::isCurrent(size_t track, const TrackEntry* entry) const {
    return track < tracks_.size() && tracks_[track].current.get() == entry;
}

int AnimationState::queuedCount(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    return static_cast<int>(tracks_[static_cast<size_t>(track)].queue.size());
}

// ---- entry lifecycle -----------------------------------------------------------------------

std::unique_ptr<TrackEntry> AnimationState::makeEntry(const SkeletonData::Animation& animation,
                                                      int track, bool loop) const {
    return std::unique_ptr<TrackEntry>(new TrackEntry(animation, track, loop));
}

TrackEntry* AnimationState::install(size_t track, std::unique_ptr<TrackEntry> entry) {
    TrackEntry* e = entry.get();
    e->stamp_ = ++stamp_;
    tracks_[track].current = std::move(entry);
    start_.invoke(*this, static_cast<int>(track));
    return e;
}

// Reports the end once; false when a listener took the entry off its track meanwhile.
bool AnimationState::endEntry(size_t track, TrackEntry& entry) {
    if (!entry.ended_) {
        entry.ended_ = true;
        end_.invoke(*this, static_cast<int>(track));
    }
    return isCurrent(track, &entry);
}

void AnimationState::retireCurrent(size_t track) {
    if (tracks_[track].current) retired_.push_back(std::move(tracks_[track].current));
}

void AnimationState::dropQueue(size_t track) {
    auto& queue = tracks_[track].queue;
    for (auto& e : queue) retired_.push_back(std::move(e));
    queue.clear();
}

void AnimationState::clearTrackNow(size_t track) {
    TrackEntry* e = tracks_[track].current.get();
    if (!e || !endEntry(track, *e)) return;
    dropQueue(track);
    retireCurrent(track);
}

// ---- public operations ---------------------------------------------------------------------

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    if (!validTrack(track, "setAnimation")) return nullptr;
    const SkeletonData::Animation* animation = find(name, "setAnimation", track);
    if (!animation) return nullptr;
    Call call(*this);
    const auto t = static_cast<size_t>(track);
    if (tracks_.size() <= t) tracks_.resize(t + 1);
    auto entry = makeEntry(*animation, track, loop);
    if (TrackEntry* old = tracks_[t].current.get()) {
        entry->mix_ = data_->mixDuration(old->animation(), *animation);
        if (!endEntry(t, *old)) return nullptr;
    }
    dropQueue(t);
    retireCurrent(t);
    return install(t, std::move(entry));
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!validTrack(track, "addAnimation")) return nullptr;
    const SkeletonData::Animation* animation = find(name, "addAnimation", track);
    if (!animation) return nullptr;
    Call call(*this);
    const auto t = static_cast<size_t>(track);
    if (tracks_.size() <= t) tracks_.resize(t + 1);
    auto entry = makeEntry(*animation, track, loop);
    Track& tr = tracks_[t];
    if (!tr.current) return install(t, std::move(entry));

    const TrackEntry& last = tr.queue.empty() ? *tr.current : *tr.queue.back();
    double end = last.duration();
    if (&last == tr.current.get() && last.loop_ && end > 0)
        end *= std::floor(last.time_ / end) + 1;  // the end of the pass now playing
    entry->mix_ = data_->mixDuration(last.animation(), *animation);
    entry->delay_ = std::max(0.0, end - entry->mix_) + std::max(0.0f, delay);
    TrackEntry* e = entry.get();
    tr.queue.push_back(std::move(entry));
    return e;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Call call(*this);
    clearTrackNow(static_cast<size_t>(track));
}

void AnimationState::clearTracks() {
    Call call(*this);
    // Entries a listener starts while we clear are its new request, not ours to clear.
    const unsigned long long mark = stamp_;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        TrackEntry* e = tracks_[t].current.get();
        if (e && e->stamp_ <= mark) clearTrackNow(t);
    }
}

// ---- per frame -----------------------------------------------------------------------------

void AnimationState::update(float dt) {
    if (depth_ > 0) {
        Log::warning("skeleton \"" + data_->name() + "\": update called from its own callback");
        return;
    }
    const double delta = static_cast<double>(dt) * timeScale_;
    if (!(delta > 0)) return;
    Call call(*this);
    // Entries made current by a callback during this update start advancing next update.
    const unsigned long long mark = stamp_;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        TrackEntry* e = tracks_[t].current.get();
        if (e && e->stamp_ <= mark) advance(t, *e, delta);
    }
}

void AnimationState::advance(size_t track, TrackEntry& entry, double delta) {
    const double prev = entry.time_;
    entry.time_ += delta;
    if (!fireEvents(track, entry, prev) || !reportComplete(track, entry, prev)) return;
    const Track& tr = tracks_[track];
    if (!tr.queue.empty()) {
        if (entry.time_ >= tr.queue.front()->delay_) promote(track, entry);
    } else if (!entry.loop_ && entry.time_ >= entry.duration()) {
        finish(track, entry);
    }
}

bool AnimationState::fireEvent(size_t track, TrackEntry& entry, const Event& event) {
    event_.invoke(*this, static_cast<int>(track), event);
    return isCurrent(track, &entry);
}

// Events keyed at t happen at t + k x duration on a looping entry (k >= 0) and once otherwise;
// those in [prev, now) fire, plus those at the very end on a one-shot's last update. When a
// whole pass or more went by in one update, each event fires once.
bool AnimationState::fireEvents(size_t track, TrackEntry& entry, double prev) {
    const auto& events = entry.animation_->events;
    if (events.empty()) return true;
    const double d = entry.duration();
    const double now = entry.time_;
    if (!entry.loop_ || d <= 0) {
        if (entry.completed_) return true;
        const bool last = now >= d;
        for (const Event& ev : events) {
            if (ev.time >= prev && (ev.time < now || (last && ev.time <= d)) &&
                !fireEvent(track, entry, ev))
                return false;
        }
        return true;
    }
    if (now - prev >= d) {
        for (const Event& ev : events)
            if (!fireEvent(track, entry, ev)) return false;
        return true;
    }
    const double p = std::fmod(prev, d);
    const double c = p + (now - prev);
    for (const Event& ev : events)
        if (ev.time >= p && ev.time < c && !fireEvent(track, entry, ev)) return false;
    if (c > d) {
        for (const Event& ev : events)
            if (ev.time < c - d && !fireEvent(track, entry, ev)) return false;
    }
    return true;
}

// A one-shot or zero-length entry completes once, with count 1; a looping entry each time it
// passes the end of a pass, with the whole passes played so far (once per update).
bool AnimationState::reportComplete(size_t track, TrackEntry& entry, double prev) {
    const double d = entry.duration();
    int count = 1;
    if (!entry.loop_ || d <= 0) {
        if (entry.completed_ || entry.time_ < d) return true;
        entry.completed_ = true;
    } else {
        const double passes = std::floor(entry.time_ / d);
        if (passes <= std::floor(prev / d)) return true;
        count = passes >= INT_MAX ? INT_MAX : static_cast<int>(passes);
    }
    complete_.invoke(*this, static_cast<int>(track), count);
    return isCurrent(track, &entry);
}

void AnimationState::promote(size_t track, TrackEntry& entry) {
    const TrackEntry* next = tracks_[track].queue.front().get();
    const double overshoot = std::max(0.0, entry.time_ - next->delay_);
    if (!endEntry(track, entry)) return;
    auto& queue = tracks_[track].queue;
    if (queue.empty() || queue.front().get() != next) return;
    std::unique_ptr<TrackEntry> nextEntry = std::move(queue.front());
    queue.erase(queue.begin());
    nextEntry->time_ = overshoot;
    retireCurrent(track);
    install(track, std::move(nextEntry));
}

// A one-shot past its end with nothing queued. Should its end listener queue something, that
// follows once due (at once unless given a positive delay); till then the ended entry stays.
void AnimationState::finish(size_t track, TrackEntry& entry) {
    if (!endEntry(track, entry)) return;
    const auto& queue = tracks_[track].queue;
    if (queue.empty())
        retireCurrent(track);
    else if (entry.time_ >= queue.front()->delay_)
        promote(track, entry);  // its end was reported already, so only the start follows
}

// ---- listeners -----------------------------------------------------------------------------

Connection AnimationState::addStartListener(TrackListener l) {
    return start_.connect(std::move(l));
}
Connection AnimationState::addEndListener(TrackListener l) { return end_.connect(std::move(l)); }
Connection AnimationState::addCompleteListener(CompleteListener l) {
    return complete_.connect(std::move(l));
}
Connection AnimationState::addEventListener(EventListener l) {
    return event_.connect(std::move(l));
}

}  // namespace engine
