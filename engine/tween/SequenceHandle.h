#pragma once
// A handle on a sequence, with the calls that build its timeline. Add everything before the
// sequence first updates; a tween added to a sequence is driven by it from then on.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // At the end of the timeline.
    SequenceHandle& append(const TweenHandle& tween);
    // At the same time as the tween or callback added last.
    SequenceHandle& join(const TweenHandle& tween);
    // At `seconds` from the start of the timeline.
    SequenceHandle& insert(float seconds, const TweenHandle& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& appendCallback(std::function<void()> fn);
    SequenceHandle& insertCallback(float seconds, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit SequenceHandle(std::weak_ptr<Tween> sequence) : TweenHandle(std::move(sequence)) {}
    std::shared_ptr<Sequence> sequence() const;
};

}  // namespace engine
