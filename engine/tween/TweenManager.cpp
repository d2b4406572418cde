/*
 * Keeps the tweens in one list of shared pointers and walks it by index to advance or kill them.
 * While such a walk runs, depth_ is above zero and sweep() returns at once, so indexes stay valid
 * and no tween is freed under a callback. A killed tween therefore stays listed until the sweep
 * that follows an update or fixed update, and the walks that advance, kill or count skip ended
 * ones. Tweens nested in a sequence are skipped as well, and the next sweep drops them from the
 * list.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
template <class T>
std::shared_ptr<Tween> valueTween(std::function<T()>&& get, std::function<void(T)>&& set, T end,
                                  float duration) {
    // Caught here because calling an empty std::function later would throw in the middle of an
    // update. add() turns the null result into a dead handle.
    if (!get || !set) {
        Log::warning("TweenManager: a tween needs both a getter and a setter");
        return nullptr;
    }
    return std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}
}  // namespace

TweenManager::~TweenManager() {
    // Raised and not lowered again, so an update() called during teardown cannot sweep the list.
    ++depth_;
    for (auto& t : tweens_) t->kill(false);
    auto doomed = std::move(tweens_);
    tweens_.clear();
    doomed.clear();  // callbacks' captures die here, while the manager is still whole
}

TweenHandle TweenManager::add(std::shared_ptr<Tween> tween, const void* target) {
    if (!tween) return {};
    if (target) tween->setTarget(target);
    // This copy keeps the tween alive once add() returns; the handle holds only a weak pointer.
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle TweenManager::to(std::function<float()> get, std::function<void(float)> set, float end,
                             float duration) {
    return add(valueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                             float duration) {
    return add(valueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::to(std::function<Color()> get, std::function<void(Color)> set, Color end,
                             float duration) {
    return add(valueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::delayedCall(float seconds, std::function<void()> fn) {
    return add(std::make_shared<DelayedCall>(seconds, std::move(fn)));
}

SequenceHandle TweenManager::sequence() {
    auto s = std::make_shared<Sequence>();
    tweens_.push_back(s);
    return SequenceHandle(s);
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    advanceAll(scaledDt, unscaledDt, false);
}

void TweenManager::fixedUpdate(float fixedDt) { advanceAll(fixedDt, fixedDt, true); }

void TweenManager::advanceAll(float scaledDt, float unscaledDt, bool fixedStep) {
    ++depth_;
    // Tweens added meanwhile wait for the next update; the vector may grow, the tweens stay put.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->ended() || t->nested()) continue;
        const UpdateMode mode = t->updateMode();
        if ((mode == UpdateMode::Fixed) != fixedStep) continue;
        // After update(0.008, 0.016) a scaled tween has moved on by 0.008 and an unscaled one by
        // 0.016. Fixed ones wait for fixedUpdate(), which passes its step as both arguments.
        t->advance(mode == UpdateMode::Unscaled ? unscaledDt : scaledDt);
    }
    --depth_;
    sweep();
}

// Compacts in place and keeps the order: with A, an ended B and C, A stays, B goes to ended_, C
// moves to slot 1 and the list shrinks to 2.
void TweenManager::sweep() {
    if (depth_ > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->ended() || tweens_[i]->nested())
            ended_.push_back(std::move(tweens_[i]));
        else if (kept != i)
            tweens_[kept++] = std::move(tweens_[i]);
        else
            ++kept;
    }
    tweens_.resize(kept);
    ++depth_;  // destroying captures may call back into the manager
    ended_.clear();
    --depth_;
}

// Does not sweep, so it can be called from a callback during an update. A tween already ended by
// an earlier one's callback is not counted, and tweens added meanwhile are not visited.
template <class Match>
int TweenManager::killWhere(Match match, bool complete) {
    ++depth_;
    int killed = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->ended() || t->nested() || !match(*t)) continue;
        t->kill(complete);
        ++killed;
    }
    --depth_;
    return killed;
}

int TweenManager::killTarget(const void* target, bool complete) {
    if (!target) return 0;
    return killWhere([target](const Tween& t) { return t.touches(target); }, complete);
}

int TweenManager::killTag(std::string_view tag, bool complete) {
    if (tag.empty()) return 0;
    return killWhere([tag](const Tween& t) { return t.tag() == tag; }, complete);
}

int TweenManager::killAll(bool complete) {
    return killWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::isTweening(const void* target) const {
    if (!target) return false;
    for (const auto& t : tweens_)
        if (!t->ended() && !t->nested() && t->touches(target)) return true;
    return false;
}

bool TweenManager::isTweeningTag(std::string_view tag) const {
    if (tag.empty()) return false;
    for (const auto& t : tweens_)
        if (!t->ended() && !t->nested() && t->tag() == tag) return true;
    return false;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (!t->ended() && !t->nested()) ++n;
    return n;
}

}  // namespace engine
