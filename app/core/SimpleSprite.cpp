/*
 * Plays a skeleton's animations by name, sorting them into kinds by marker texts inside the names.
 * Start requests pass canStart() and, at once or after a wait, reach startStep(), which sets the
 * track. The runtime's listeners close the circle: the loop listener counts passes and clears the
 * track after the last one, and the end listener posts the end and may queue the idle loop again.
 * Flags such as preventIdleAnimation and usingTracks carry a decision from a start to a later end,
 * so their order against the track change matters. Idle specials run beside this on track 1,
 * driven by a repeating timer.
 */
#include "app/core/SimpleSprite.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brightfold {

using engine::AnimationState;
using engine::Routine;

namespace {
// An empty marker is found in any name; isIdleLoopForCallbacks() can run into this.
bool contains(std::string_view name, std::string_view marker) {
    return name.find(marker) != std::string_view::npos;
}
}  // namespace

SimpleSprite::~SimpleSprite() = default;

// Null without a skeleton or its data; the catalogue methods below test for it and then report
// empty results or zero.
const engine::SkeletonData* SimpleSprite::data() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    return s ? s->data() : nullptr;
}

// ---- start and the skeleton ---------------------------------------------------------------

void SimpleSprite::start() {
    if (descriptorID.empty()) descriptorID = gameObject().name();
    isAnimating = false;
    setSkeletonAnimation(gameObject().getComponentInChildren<engine::SkeletonAnimation>(true));
    // Hidden once the skeleton is known: before it, hide() would have nothing to hide.
    if (hiddenOnStart) hide(true);
    if (AnimationState* state = _animationState()) {
        state->setTimeScale(timeScale);
        // The idle loop to return to is learned from what track 0 plays at this moment. If that
        // name lacks the marker, the default stays empty and resolveIdleAnimation() needs a
        // specific idle loop.
        const std::string first = currentAnimationID(0);
        if (contains(first, IDLE_LOOP)) {
            defaultIdleLoopAnimation = first;
            currentIdleLoopAnimation = first;
        }
    }
    initialPosition = transform().position();
    skinID = currentSkinID();
    // Until this is set, onEnable() does nothing, so an enable that comes before start() cannot
    // launch the timer without a known skeleton.
    started_ = true;
    if (resolveIdleSpecialAnimation() && !preventIdleSpecialAnimation) startIdleSpecialTimer();
    startSound();
}

// The old listeners go before the pointer changes and the new ones are added after it, so
// callbacks come from one skeleton at a time. A null skeleton leaves the object without listeners.
void SimpleSprite::setSkeletonAnimation(engine::SkeletonAnimation* skeleton) {
    unregisterListeners();
    _skeletonAnimation = skeleton;
    if (skeleton) skeleton->setTraceName(gameObject().name());
    registerListeners();
}

void SimpleSprite::registerListeners() {
    AnimationState* s = _animationState();
    if (!s) return;
    // The returned handles are kept because dropping them is how unregisterListeners() ends the
    // subscriptions.
    listeners_.push_back(
        s->addStartListener([this](AnimationState& st, int t) { AnimationStart_Listener(st, t); }));
    listeners_.push_back(
        s->addEndListener([this](AnimationState& st, int t) { AnimationEnd_Listener(st, t); }));
    listeners_.push_back(s->addEventListener(
        [this](AnimationState& st, int t, const engine::SkeletonData::Event& e) {
            AnimationEvent_Listener(st, t, e);
        }));
    listeners_.push_back(s->addCompleteListener(
        [this](AnimationState& st, int t, int n) { AnimationLoop_Listener(st, t, n); }));
}

// Safe after the skeleton is gone: its state took the listeners with it.
void SimpleSprite::unregisterListeners() { listeners_.clear(); }

void SimpleSprite::onDestroy() { unregisterListeners(); }

void SimpleSprite::onEnable() {
    // A timer that is already running is kept; a second one would double the chances of a special.
    if (!started_ || idleSpecialTimer_) return;
    if (!currentIdleLoopAnimation.empty() && !preventIdleSpecialAnimation) startIdleSpecialTimer();
}

// The handle is reset as well as cancelled, since onEnable() takes a set handle for a running
// timer.
void SimpleSprite::onDisable() {
    if (idleSpecialTimer_) cancelInvoke(idleSpecialTimer_);
    idleSpecialTimer_ = {};
}

void SimpleSprite::update() {
    // Both autoplay flags are requests that are cleared before they are carried out, so each acts
    // once per setting. If both are set, the move waits for the next frame.
    if (autoplay) {
        autoplay = false;
        // The object is shown 0.05 s after the animation's own delay, so it does not appear in its
        // old pose: a delay of 1 s shows it at 1.05 s.
        if (hiddenOnStart)
            startRoutine([](SimpleSprite* self, float delay) -> Routine {
                // The routine gets self and delay as parameters, which a coroutine copies into its
                // frame. Captures would live in the temporary lambda and be gone when the wait
                // ends. The other routines here do the same.
                co_await engine::seconds(delay);
                self->hide(false);
            }(this, autoplayDelay + 0.05f));
        if (specificAnimation.empty())
            playTouchAnimation(autoplayDelay);
        else
            startSpecificAnimation(specificAnimation, 1, autoplayDelay, false);
    } else if (autoplayMove) {
        autoplayMove = false;
        moveBy(false);
    }
    movementStep();
}

// ---- the catalogue ------------------------------------------------------------------------

std::vector<std::string> SimpleSprite::buildList(List which) const {
    std::vector<std::string> out;
    const engine::SkeletonData* d = data();
    if (!d) return out;
    std::string suffix;
    // Ties the specials to the current idle loop: an idle name made of "a", IDLE_LOOP and "2"
    // becomes "a", IDLE_SPECIAL and "2", and only specials containing that text are taken. With no
    // current idle loop the text is empty and all specials pass.
    if (which == List::IdleSpecial && matchIdleSpecialSuffix) {
        suffix = currentIdleLoopAnimation;
        if (auto at = suffix.find(IDLE_LOOP); at != std::string::npos)
            suffix.replace(at, std::string_view(IDLE_LOOP).size(), IDLE_SPECIAL);
    }
    for (const auto& a : d->animations()) {
        const std::string& n = a.name;
        // A name can carry several markers. One with both ON_TOUCH and MOVE_LOOP is listed under
        // Touch but not under SpecificOrTouch, because the move marker excludes it there.
        const bool move = contains(n, MOVE_LOOP), idle = contains(n, IDLE_LOOP),
                   special = contains(n, IDLE_SPECIAL), touch = contains(n, ON_TOUCH),
                   sleep = contains(n, SLEEP_LOOP);
        bool take = false;
        switch (which) {
            case List::Specific:
                take = !move && !idle && !special && !touch && !sleep;
                break;
            case List::Touch:
                take = touch;
                break;
            case List::SpecificOrTouch:
                take = !move && !idle && !special && !sleep;
                break;
            case List::IdleSpecial:
                take = special && (suffix.empty() || contains(n, suffix));
                break;
        }
        if (take) out.push_back(n);
    }
    return out;
}

// Needs the exact name, unlike resolveAnimationThatContains(), which takes the first partial match
// in the skeleton's order.
std::optional<std::string> SimpleSprite::resolveAnimation(std::string_view name) const {
    const engine::SkeletonData* d = data();
    if (d && d->findAnimation(name)) return std::string(name);
    return std::nullopt;
}

std::optional<std::string> SimpleSprite::resolveAnimationThatContains(
    std::string_view animationDesc) const {
    if (const engine::SkeletonData* d = data())
        for (const auto& a : d->animations())
            if (contains(a.name, animationDesc)) return a.name;
    return std::nullopt;
}

std::optional<std::string> SimpleSprite::resolveIdleAnimation() const {
    // A specific idle loop the skeleton lacks gives nothing; there is no fallback to the default
    // one. The touch and move versions treat their specific names the same way.
    if (!specificIdleLoopAnimation.empty()) return resolveAnimation(specificIdleLoopAnimation);
    if (defaultIdleLoopAnimation.empty()) return std::nullopt;
    return defaultIdleLoopAnimation;
}

std::optional<std::string> SimpleSprite::resolveIdleSpecialAnimation() const {
    auto list = buildList(List::IdleSpecial);
    if (list.empty()) return std::nullopt;
    return list.front();
}

std::optional<std::string> SimpleSprite::resolveTouchAnimation() const {
    if (!specificTouchAnimation.empty()) return resolveAnimation(specificTouchAnimation);
    return resolveAnimationThatContains(ON_TOUCH);
}

std::optional<std::string> SimpleSprite::resolveMoveAnimation() const {
    if (!specificMoveLoopAnimation.empty()) return resolveAnimation(specificMoveLoopAnimation);
    return resolveAnimationThatContains(MOVE_LOOP);
}

namespace {
// Any index outside the list, negative ones included, gives an empty string, so callers need no
// range check.
std::string at(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}
}  // namespace

// The lists are rebuilt on each call, so a count fits the matching index getter only while the
// skeleton stays the same and, for idle specials, the current idle loop too.
int SimpleSprite::getNumberOfSpecificAnimations() const {
    return static_cast<int>(buildList(List::Specific).size());
}
std::string SimpleSprite::getSpecificAnimationAtIndex(int i) const {
    return at(buildList(List::Specific), i);
}
int SimpleSprite::getNumberOfTouchAnimations() const {
    return static_cast<int>(buildList(List::Touch).size());
}
std::string SimpleSprite::getTouchAnimationAtIndex(int i) const {
    return at(buildList(List::Touch), i);
}
int SimpleSprite::getNumberOfSpecificAndTouchAnimations() const {
    return static_cast<int>(buildList(List::SpecificOrTouch).size());
}
std::string SimpleSprite::getSpecificAndTouchAnimationAtIndex(int i) const {
    return at(buildList(List::SpecificOrTouch), i);
}
int SimpleSprite::getNumberOfIdleSpecialAnimations() const {
    return static_cast<int>(buildList(List::IdleSpecial).size());
}
std::string SimpleSprite::getIdleSpecialAnimationAtIndex(int i) const {
    return at(buildList(List::IdleSpecial), i);
}

float SimpleSprite::getAnimationDuration(std::string_view name) const {
    const engine::SkeletonData* d = data();
    const auto* a = d ? d->findAnimation(name) : nullptr;
    // A missing animation counts as zero seconds, which cannot win the search for the longest
    // special.
    if (!a) {
        engine::Log::warning(gameObject().name() + ": no animation \"" + std::string(name) + "\"");
        return 0;
    }
    return a->duration;
}

float SimpleSprite::findLongestIdleSpecialAnimationDuration() const {
    float longest = 0;
    for (const auto& name : buildList(List::IdleSpecial))
        longest = std::max(longest, getAnimationDuration(name));
    return longest;
}

std::string SimpleSprite::currentAnimationID(int track) const {
    return currentAnimationName(track);
}

// Returns a reference to avoid a copy; the static empty string gives it something to refer to when
// the track is empty. Code that goes on to change the track should use currentAnimationID(), which
// returns a copy.
const std::string& SimpleSprite::currentAnimationName(int track) const {
    static const std::string kNone;
    AnimationState* state = _animationState();
    const engine::TrackEntry* e = state ? state->getCurrent(track) : nullptr;
    return e ? e->animationName() : kNone;
}

// ---- skins, renderer ----------------------------------------------------------------------

std::string SimpleSprite::currentSkinID() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    return s && s->skeleton() ? s->skeleton()->skinName() : std::string();
}

void SimpleSprite::setSpecificSkin(const std::string& id) {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    if (!id.empty() && s && s->skeleton()) s->skeleton()->setSkin(id);
    // Read back from the skeleton instead of copied from id, so the field follows the skin in use,
    // also when an empty id changed nothing.
    skinID = currentSkinID();
}

int SimpleSprite::getNumberOfSkins() const {
    const engine::SkeletonData* d = data();
    return d ? static_cast<int>(d->skins().size()) : 0;
}

std::string SimpleSprite::getSkinAtIndex(int i) const {
    const engine::SkeletonData* d = data();
    return d ? at(d->skins(), i) : std::string();
}

std::string SimpleSprite::getSkeletonName() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    return s ? s->gameObject().name() : std::string();
}

// Only drawing is switched; the object stays active, so its timer and routines are not stopped by
// this.
void SimpleSprite::hide(bool hidden) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.get()) s->rendererEnabled = !hidden;
}

void SimpleSprite::changeSortingLayer(const std::string& layerName) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.get()) s->sortingLayer = layerName;
}

void SimpleSprite::changeSortingLayerOrder(int order) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.get()) s->sortingOrder = order;
}

std::string SimpleSprite::getSortingLayer() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    return s ? s->sortingLayer : std::string();
}

int SimpleSprite::getSortingLayerOrder() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.get();
    return s ? s->sortingOrder : 0;
}

// Mirrors by changing the sign of x alone, so the size is kept and a second call undoes the first:
// 1.5, -1.5, 1.5.
void SimpleSprite::flip() {
    Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
}

// ---- specific animations ------------------------------------------------------------------

void SimpleSprite::startSpecificAnimation(const std::string& id) {
    startSpecificAnimation(id, 1, 0.f, false);
}
void SimpleSprite::startSpecificAnimation(const std::string& id, int repeat) {
    startSpecificAnimation(id, repeat, 0.f, false);
}
// The type of the second argument chooses the overload: 2 asks for two passes, 2.f for a delay of
// two seconds.
void SimpleSprite::startSpecificAnimation(const std::string& id, float delay) {
    startSpecificAnimation(id, 1, delay, false);
}
void SimpleSprite::startSpecificAnimation(const std::string& id, float delay, bool playIdle) {
    startSpecificAnimation(id, 1, delay, playIdle);
}
void SimpleSprite::startSpecificAnimation(const std::string& id, int repeat, float delay) {
    startSpecificAnimation(id, repeat, delay, false);
}

// An id the skeleton lacks plays nothing; announcing it, clearing the idle loop, marking the
// object as animating or touching the counters and the pending continuation would leave the
// object frozen or its next start wrong, so such a start is dropped whole.
bool SimpleSprite::canStart(const std::string& id) const {
    if (resolveAnimation(id)) return true;
    engine::Log::warning(gameObject().name() + ": no animation \"" + id + "\" to start");
    return false;
}

// currentLoop holds the passes still to come before the last one: 3 repeats give 2, a single play
// gives 0. Both counters change only for an id that can be played.
bool SimpleSprite::acceptStart(const std::string& id, int repeat) {
    if (!canStart(id)) return false;
    repeatOfCurrentAnimation = repeat;
    currentLoop = repeat - 1;
    return true;
}

void SimpleSprite::startSpecificAnimation(const std::string& id, int repeat, float delay,
                                          bool playIdle) {
    if (!acceptStart(id, repeat)) return;
    // Without a delay the start waits for the end of the frame, so a script's request made while
    // the object handles a touch replaces the touch animation the press started.
    startRoutine(
        [](SimpleSprite* self, std::string id, int repeat, float delay, bool playIdle) -> Routine {
            if (delay > 0)
                co_await engine::seconds(delay);
            else
                co_await engine::endOfFrame();
            self->startStep(std::move(id), repeat, 0, playIdle);
        }(this, id, repeat, delay, playIdle));
}

void SimpleSprite::startSpecificAnimationAndThen(const std::string& id, const std::string& next) {
    // Checked before nextAnimation is stored; otherwise a refused start would leave its
    // continuation behind for the next unrelated start to pick up.
    if (!canStart(id)) return;
    nextAnimation = next;
    startSpecificAnimation(id, 1, 0.f, false);
}

void SimpleSprite::startSpecificAnimationOnTrack(const std::string& id, int repeat, int track) {
    startSpecificAnimationOnTrack(id, repeat, 0.f, track);
}

void SimpleSprite::startSpecificAnimationOnTrack(const std::string& id, int repeat, float delay,
                                                 int track) {
    if (!acceptStart(id, repeat)) return;
    // Without a delay this version starts within the call, while the version without a track waits
    // for the end of the frame.
    if (delay <= 0) {
        startStep(id, repeat, track, false);
        return;
    }
    startRoutine(
        [](SimpleSprite* self, std::string id, int repeat, float delay, int track) -> Routine {
            co_await engine::seconds(delay);
            self->startStep(std::move(id), repeat, track, false);
        }(this, id, repeat, delay, track));
}

void SimpleSprite::startSpecificAnimationOnTrackAndThen(const std::string& id, int repeat,
                                                        int track, const std::string& next) {
    if (!canStart(id)) return;
    nextAnimation = next;
    startSpecificAnimationOnTrack(id, repeat, 0.f, track);
}

void SimpleSprite::startStep(std::string id, int repeat, int track, bool playIdle) {
    if (!canStart(id)) return;  // the skeleton may have changed while the start waited
    // On another track the idle loop keeps running on track 0, and usingTracks later tells the end
    // listener not to queue it again. A start on track 0 first clears the idle loop away.
    if (track != 0)
        usingTracks = true;
    else
        stopIdleAnimation();
    isAnimating = true;
    specificAnimation = id;
    specificTrack_ = track;  // before the set: the end it causes is judged by this start
    AnimationState* state = _animationState();
    // Loops only for more than one repeat; AnimationLoop_Listener() then stops it by count.
    if (state) state->setAnimation(track, id, repeat > 1);
    if (!nextAnimation.empty()) {
        // Set after setAnimation(), because the end of the animation it replaces runs the end
        // listener, which would use this flag up. The flag keeps the idle loop from being queued
        // between the animation and its continuation.
        preventIdleAnimation = true;
        if (state) state->addAnimation(track, nextAnimation, false, 0);
        // Emptied so that the continuation belongs to this start alone.
        nextAnimation.clear();
    } else if (playIdle) {
        addIdleAnimation();
    }
    currentTrack = track;
    post(SIMPLE_SPRITE_ANIMATION_BEGAN);
}

void SimpleSprite::stopAnimation() {
    isAnimating = false;
    if (AnimationState* state = _animationState()) state->clearTracks();
    stopSoundIfAllowed();
}

// ---- idle loop and idle specials ----------------------------------------------------------

void SimpleSprite::playIdleAnimation() {
    if (isAnimating) return;
    startRoutine([](SimpleSprite* self) -> Routine {
        co_await engine::endOfFrame();
        // Resolved after the wait, as is the test of preventIdleAnimation, so a start or a change
        // of idle loop made in the rest of the frame is respected.
        auto idle = self->resolveIdleAnimation();
        self->currentIdleLoopAnimation = idle.value_or("");
        AnimationState* state = self->_animationState();
        if (idle && !self->preventIdleAnimation && state) state->addAnimation(0, *idle, true, 0);
    }(this));
}

// Queues at once and does not look at isAnimating, so startStep() can line the idle loop up behind
// the animation it has just set.
void SimpleSprite::addIdleAnimation() {
    auto idle = resolveIdleAnimation();
    currentIdleLoopAnimation = idle.value_or("");
    AnimationState* state = _animationState();
    if (!idle || idle->empty() || preventIdleAnimation || !state) return;
    state->addAnimation(0, *idle, true, 0);
}

// Stores the name and queues the loop, whereas setSpecificIdleLoopAnimation() stores it and
// updates animationsTypes but leaves the tracks alone.
void SimpleSprite::changeIdleAnimation(const std::string& idle) {
    specificIdleLoopAnimation = idle;
    addIdleAnimation();
}

void SimpleSprite::setSpecificIdleLoopAnimation(const std::string& idle) {
    specificIdleLoopAnimation = idle;
    if (idle.empty())
        animationsTypes.erase(IDLE_LOOP);
    else
        animationsTypes[IDLE_LOOP] = idle;
}

void SimpleSprite::stopIdleAnimation() {
    // Also covers a missing state: the name is then empty and cannot hold the marker, so state is
    // not null below.
    if (!contains(currentAnimationID(0), IDLE_LOOP)) return;
    AnimationState* state = _animationState();
    state->clearTrack(0);
    // Specials on track 1 belong to the idle loop, so they stop with it and stay blocked until
    // AnimationEnd_Listener() lifts the flag.
    if (resolveIdleSpecialAnimation()) {
        state->clearTrack(1);
        preventIdleSpecialAnimation = true;
    }
}

// The first tick comes after 1 s, the next ones at twice the longest special, so a special is over
// before another can replace it. With a longest of 2 s there is a tick every 4 s and, at one in
// three, a special about every 12 s on average.
void SimpleSprite::startIdleSpecialTimer() {
    const float interval = 2 * findLongestIdleSpecialAnimationDuration();
    idleSpecialTimer_ = invokeRepeating([this] { playIdleSpecialRandomly(); }, 1.f, interval);
}

void SimpleSprite::playIdleSpecialRandomly() {
    engine::Engine* e = engine();
    if (preventIdleSpecialAnimation || !e) return;
    engine::Random& random = e->random();
    if (random.range(0, 3) != 0) return;  // one tick in three plays
    AnimationState* state = _animationState();
    if (!state) return;
    const auto list = buildList(List::IdleSpecial);
    std::optional<std::string> pick;
    // The upper bound of range() is exclusive, so the list size is a valid limit. With one entry
    // there is nothing to draw, and with none pick stays empty and no track is touched.
    if (list.size() > 1)
        pick = list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
    else
        pick = resolveIdleSpecialAnimation();
    currentIdleSpecialAnimation = pick.value_or("");
    if (pick) state->setAnimation(1, *pick, false);
}

// ---- the runtime's callbacks --------------------------------------------------------------

bool SimpleSprite::isIdleLoopForCallbacks(const std::string& name) const {
    if (contains(name, IDLE_LOOP)) return true;
    auto it = animationsTypes.find(IDLE_LOOP);
    return it != animationsTypes.end() && contains(it->second, name);
}

void SimpleSprite::post(const char* name) {
    if (engine::Engine* e = engine()) e->notifications().post(this, name);
}

void SimpleSprite::AnimationStart_Listener(AnimationState&, int track) {
    // Idle loops start unannounced, so observers hear only of animations that mean something to
    // them.
    if (contains(currentAnimationID(track), IDLE_LOOP)) return;
    currentTrack = track;
    post(SIMPLE_SPRITE_ANIMATION_BEGAN);
}

// The repeat counters belong to the last specific start: a move loop, a touch animation or a
// loop a script set directly plays uncounted, so its passes neither clear it nor hold back its end.
bool SimpleSprite::isCounted(int track) const {
    return track == specificTrack_ && currentAnimationName(track) == specificAnimation;
}

void SimpleSprite::AnimationEnd_Listener(AnimationState&, int track) {
    const std::string ending = currentAnimationID(track);
    if (isIdleLoopForCallbacks(ending)) return;
    // A special plays beside the idle loop, so its end says nothing about whether a started
    // animation is still running.
    if (!contains(ending, IDLE_SPECIAL)) isAnimating = false;
    // A counted animation that ends with passes left is not reported and does not bring the idle
    // loop back: with 3 repeats, an end after the first pass finds currentLoop at 1.
    if (currentLoop != 0 && isCounted(track)) return;
    if (preventIdleSpecialAnimation) preventIdleSpecialAnimation = false;
    currentTrack = track;
    post(SIMPLE_SPRITE_ANIMATION_ENDED);
    // The flag covers a single end. When a continuation was queued, the first animation's end uses
    // it up, and the continuation's own end can bring the idle loop back.
    if (preventIdleAnimation)
        preventIdleAnimation = false;
    else if (!usingTracks)
        playIdleAnimation();
    // Cleared only after the test above, which needs to know that this end came from a start on
    // another track.
    if (usingTracks) usingTracks = false;
}

void SimpleSprite::AnimationLoop_Listener(AnimationState& state, int track, int loopCount) {
    // For 3 repeats the completed passes arrive as 1, 2 and 3: the first two lower currentLoop
    // from 2 to 1 to 0, and the third clears the track.
    if (isIdleLoopForCallbacks(currentAnimationID(track)) || !isCounted(track)) return;
    // ">=": a long frame can finish several passes at once and skip the exact count; the passes
    // before the last are done all the same.
    if (repeatOfCurrentAnimation > 0 && loopCount >= repeatOfCurrentAnimation) {
        // Has to be zero before the track is cleared, or the end listener would see passes left
        // and return early. If a long frame jumps from pass 1 to pass 3, the countdown has only
        // reached 1 here.
        currentLoop = 0;
        state.clearTrack(track);  // the end callback runs inside
        repeatOfCurrentAnimation = 0;
    } else if (loopCount < repeatOfCurrentAnimation && currentLoop > 0) {
        --currentLoop;
    }
}

// Skeleton events are received but have no effect.
void SimpleSprite::AnimationEvent_Listener(AnimationState&, int,
                                           const engine::SkeletonData::Event&) {}

}  // namespace Brightfold
