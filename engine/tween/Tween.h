#pragma once
// One running value change: timing (delay, duration, loops), easing and callbacks. Subclasses
// say what a progress value means (a lerp, a punch, a sequence position). Callers hold tweens
// through TweenHandle; only the manager and sequences own them.
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween {
public:
    enum class State { Waiting, Running, Completed, Killed };

    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Configuration (the handle's builder calls land here).
    void setEase(Ease ease, float amplitude, float period);
    void setDelay(float seconds);
    void setLoops(int loops, LoopType type);
    void setUpdateMode(UpdateMode mode);
    void setRelative(bool relative) { relative_ = relative; }
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void setTarget(const void* target) { target_ = target; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    State state() const { return state_; }
    bool ended() const { return state_ == State::Completed || state_ == State::Killed; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    UpdateMode updateMode() const { return mode_; }
    const void* target() const { return target_; }
    const std::string& tag() const { return tag_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    // Delay plus all loops; infinite loops give a negative value.
    double fullDuration() const;

    // Advances by dt seconds of this tween's clock.
    void advance(float dt);
    // Jumps to `time` seconds after the delay ended (sequences drive their children this way).
    void goTo(double time);
    // Jumps to the end values and completes (infinite loops: the end of the current loop).
    void finish();
    // Ends without callbacks, or after finish().
    void kill(bool complete);

    // True when this tween changes `key` (itself or, for a sequence, any child).
    virtual bool touches(const void* key) const { return key == target_; }
    virtual bool contains(const Tween* other) const { return other == this; }

    // Sequence support: taken out of the manager's list and driven by a parent.
    void markNested();
    // Makes a finished child playable again for a parent's next pass (start values stay);
    // `fromEnd` when the parent now plays backwards.
    virtual void replay(bool fromEnd);

protected:
    // Reads start values; called once, when the delay has passed.
    virtual void startup() {}
    // Applies eased progress (0 start, 1 end; may overshoot); `time` is the uneased position in
    // seconds within the loop, counted in the loop's direction.
    virtual void apply(float eased, double time) = 0;
    // A loop starts (loop 0 right after startup).
    virtual void loopBegan(long long loop) { (void)loop; }
    // Runs before onComplete.
    virtual void finished() {}
    // Runs when killed without completing.
    virtual void killed() {}

    bool relative() const { return relative_; }
    Ease ease() const { return ease_; }
    LoopType loopType() const { return loopType_; }
    void setDuration(float seconds);
    // Runs a callback slot so that it may replace or clear itself while it runs.
    static void invoke(std::function<void()>& slot);

private:
    void begin();
    void applyPhase(long long loop, double within);
    void complete();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float amplitude_ = 0, period_ = 0;
    UpdateMode mode_ = UpdateMode::Scaled;
    bool relative_ = false;
    const void* target_ = nullptr;
    std::string tag_;
    std::function<void()> onComplete_, onUpdate_;

    State state_ = State::Waiting;
    bool started_ = false, nested_ = false, finishing_ = false;
    double elapsed_ = 0;  // since creation, delay included; double so endless loops stay exact
    long long loop_ = 0;
};

}  // namespace engine
