/*
 * Forwards each builder call to the sequence behind the handle and returns the handle for
 * chaining. The sequence is locked for the length of one call; when it is gone, the call does
 * nothing. Refusals by Sequence, such as adding after the start, appear in the log and are not
 * returned.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/Sequence.h"

namespace engine {

// Only the manager makes these handles, always on a Sequence.
std::shared_ptr<Sequence> SequenceHandle::sequence() const {
    return std::static_pointer_cast<Sequence>(lock());
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    if (auto s = sequence()) s->append(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    // After appending undelayed tweens of 1 s and 2 s, a join starts at 1, beside the second.
    if (auto s = sequence()) s->join(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::insert(float seconds, const TweenHandle& tween) {
    if (auto s = sequence()) s->insert(seconds, tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (auto s = sequence()) s->appendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) {
    if (auto s = sequence()) s->appendCallback(std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float seconds, std::function<void()> fn) {
    if (auto s = sequence()) s->insertCallback(seconds, std::move(fn));
    return *this;
}

}  // namespace engine
