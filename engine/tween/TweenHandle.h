#pragma once
// A caller's grip on a tween. It does not keep the tween alive: once the tween has completed or
// was killed (or its manager is gone), every call on the handle does nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Waiting out its delay or running.
    bool isActive() const;
    // complete: jump to the end values and run the completion callbacks first.
    void kill(bool complete = false);
    void complete() { kill(true); }
    void reset() { tween_.reset(); }

    // Builder; each returns this handle.
    TweenHandle& setEase(Ease ease, float amplitude = 0.f, float period = 0.f);
    TweenHandle& setDelay(float seconds);
    // loops: -1 repeats forever.
    TweenHandle& setLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& setUpdate(UpdateMode mode);
    // The end value is added to the start value.
    TweenHandle& setRelative(bool relative = true);
    TweenHandle& onComplete(std::function<void()> fn);
    // After every application of a value.
    TweenHandle& onUpdate(std::function<void()> fn);
    TweenHandle& setTarget(const void* target);
    TweenHandle& setTag(std::string tag);

protected:
    std::shared_ptr<Tween> lock() const { return tween_.lock(); }

private:
    friend class SequenceHandle;
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
