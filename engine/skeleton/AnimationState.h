#pragma once
// Plays a skeleton's animations on numbered tracks and reports their start, end, completion and
// keyed events through listeners. Listeners run synchronously and may call back into the state
// (set, add, clear) from inside, even on the same track; the state re-checks after each callback.
// A listener added during a callback is called from the next callback of its kind on; one
// removed during a callback is not called after its removal.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AnimationState;

// One animation playing (current) or waiting (queued) on a track. The state owns it; a pointer
// handed out stays valid until the next outermost call on the state begins, so listeners may
// keep one for the length of their callback even if they replace the entry.
class TrackEntry {
public:
    const SkeletonData::Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return animation_->duration; }
    // Seconds played since it became current (not wrapped by loops).
    float trackTime() const { return static_cast<float>(time_); }
    // Queued: the predecessor's track time at which this one becomes current.
    float delay() const { return static_cast<float>(delay_); }
    // Crossfade time from the entry it follows.
    float mixDuration() const { return mix_; }

private:
    friend class AnimationState;
    TrackEntry(const SkeletonData::Animation& animation, int track, bool loop)
        : animation_(&animation), track_(track), loop_(loop) {}

    const SkeletonData::Animation* animation_;
    int track_;
    bool loop_;
    double time_ = 0;  // double: an idle loop may run for hours
    double delay_ = 0;
    float mix_ = 0;
    unsigned long long stamp_ = 0;  // order in which entries became current
    bool completed_ = false;        // the one completion of a non-looping or zero-length entry
    bool ended_ = false;            // end was reported; never twice
};

class AnimationState {
public:
    using Event = SkeletonData::Event;
    using TrackListener = std::function<void(AnimationState&, int trackIndex)>;
    using CompleteListener = std::function<void(AnimationState&, int trackIndex, int loopCount)>;
    using EventListener = std::function<void(AnimationState&, int trackIndex, const Event&)>;

    static constexpr int kMaxTracks = 32;

    // Null data is treated as an empty skeleton (every name is missing).
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Ends the current entry (end while it is still current), drops the queue, makes the new
    // entry current (start once it is). Null, with a warning and the track untouched, when the
    // name is missing; null too when a listener replaced the track during the end (its later
    // request wins).
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // On an empty track: as setAnimation. Otherwise queued behind the track's last entry, to
    // start at that entry's end (the end of its current pass when it loops) less the mix time
    // between the two, plus a positive delay.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // End for the current entry while it is still current, then the track is empty.
    void clearTrack(int track);
    void clearTracks();

    TrackEntry* getCurrent(int track) const {  // inline: every script's delivery asks
        if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
        return tracks_[static_cast<size_t>(track)].current.get();
    }
    int queuedCount(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }  // <= 0 freezes playback

    // Advances every current entry by dt x timeScale: events crossed, then completion, then a
    // due queued entry takes over or a finished one-shot entry is cleared. Ignored (with a
    // warning) when called from one of this state's callbacks.
    void update(float dt);

    // Each listener lasts as long as its connection.
    [[nodiscard]] Connection addStartListener(TrackListener listener);
    [[nodiscard]] Connection addEndListener(TrackListener listener);
    [[nodiscard]] Connection addCompleteListener(CompleteListener listener);
    [[nodiscard]] Connection addEventListener(EventListener listener);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };

    class Call;  // marks an outermost public call

    const SkeletonData::Animation* find(std::string_view name, const char* operation,
                                        int track) const;
    bool validTrack(int track, const char* operation) const;
    bool isCurrent(size_t track, const TrackEntry* entry) const;
    std::unique_ptr<TrackEntry> makeEntry(const SkeletonData::Animation& animation, int track,
                                          bool loop) const;
    TrackEntry* install(size_t track, std::unique_ptr<TrackEntry> entry);
    bool endEntry(size_t track, TrackEntry& entry);
    void retireCurrent(size_t track);
    void dropQueue(size_t track);
    void clearTrackNow(size_t track);

    void advance(size_t track, TrackEntry& entry, double delta);
    bool fireEvents(size_t track, TrackEntry& entry, double prev);
    bool fireEvent(size_t track, TrackEntry& entry, const Event& event);
    bool reportComplete(size_t track, TrackEntry& entry, double prev);
    void promote(size_t track, TrackEntry& entry);
    void finish(size_t track, TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    // Entries that stopped playing during the current outermost call; freed when the next one
    // begins so no callback ever sees a dangling entry.
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    float timeScale_ = 1;
    unsigned long long stamp_ = 0;
    int depth_ = 0;
    Signal<AnimationState&, int> start_;
    Signal<AnimationState&, int> end_;
    Signal<AnimationState&, int, int> complete_;
    Signal<AnimationState&, int, const Event&> event_;
};

}  // namespace engine
