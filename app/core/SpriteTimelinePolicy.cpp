/*
 * Routes notifications from animated objects to virtual handlers through one table that pairs each
 * name with a member pointer. start() subscribes from the table and onDestroy() unsubscribes by
 * the same names, so the two stay in step when a row changes. dispatch() works out the sending
 * sprite and its animation before it calls the handler. The simpleSprite methods are a second way
 * in, which finds the handler by the name inside the notification.
 */
#include "app/core/SpriteTimelinePolicy.h"

#include <typeinfo>

#include "app/core/SimpleSprite.h"
#include "engine/core/Engine.h"

namespace Brightfold {

namespace {
// The five names in the order of subscription, each with its typed handler.
struct Subscription {
    const char* name;
    // Points to a virtual method, so a call through it reaches the override of the derived script.
    SpriteTimelinePolicy::Trigger trigger;
};
constexpr Subscription kSubscriptions[] = {
    {SimpleSprite::SIMPLE_SPRITE_ANIMATION_BEGAN,
     &SpriteTimelinePolicy::handleTrigger_AnimationBegan},
    {SimpleSprite::SIMPLE_SPRITE_ANIMATION_ENDED,
     &SpriteTimelinePolicy::handleTrigger_AnimationEnded},
    {SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN, &SpriteTimelinePolicy::handleTrigger_TouchBegan},
    {SimpleSprite::SIMPLE_SPRITE_TOUCH_ENDED, &SpriteTimelinePolicy::handleTrigger_TouchEnded},
    {SimpleSprite::SIMPLE_SPRITE_DRAG_MOVING, &SpriteTimelinePolicy::handleTrigger_DragMoving},
};
}  // namespace

void SpriteTimelinePolicy::start() {
    engine::Engine* e = engine();
    if (!e) return;
    // Each subscription knows its handler, so a delivery needs no lookup by name.
    for (const auto& s : kSubscriptions)
        e->notifications().addObserver(
            this, s.name, [this, t = s.trigger](const Notification& n) { dispatch(n, t); });
}

// The subscribed lambdas hold a bare this, so they have to be removed before the object is gone.
void SpriteTimelinePolicy::onDestroy() {
    engine::Engine* e = engine();
    if (!e) return;
    for (const auto& s : kSubscriptions) e->notifications().removeObserver(this, s.name);
}

// The name in the notification decides, not the method called: a touch-began notification passed
// here still reaches handleTrigger_TouchBegan.
void SpriteTimelinePolicy::simpleSpriteAnimationBegan(const Notification& n) {
    handleGeneralEventTriggeredNotification(n);
}
void SpriteTimelinePolicy::simpleSpriteAnimationEnded(const Notification& n) {
    handleGeneralEventTriggeredNotification(n);
}
void SpriteTimelinePolicy::simpleSpriteTouchBegan(const Notification& n) {
    handleGeneralEventTriggeredNotification(n);
}
void SpriteTimelinePolicy::simpleSpriteTouchEnded(const Notification& n) {
    handleGeneralEventTriggeredNotification(n);
}
void SpriteTimelinePolicy::simpleSpriteDragMoving(const Notification& n) {
    handleGeneralEventTriggeredNotification(n);
}

// Takes the first row with the same name; a name outside the table is dropped silently.
void SpriteTimelinePolicy::handleGeneralEventTriggeredNotification(const Notification& n) {
    for (const auto& s : kSubscriptions)
        if (n.name == s.name) return dispatch(n, s.trigger);
}

void SpriteTimelinePolicy::dispatch(const Notification& n, Trigger trigger) {
    // Serves as the animation name when the sender is null or not a SimpleSprite. The handler
    // still runs then, with a null sprite, so overrides must check the pointer before using it.
    static const std::string kNone;
    // Senders are nearly always plain sprites: their exact type spares every script the cast.
    auto* sprite = n.sender && typeid(*n.sender) == typeid(SimpleSprite)
                       ? static_cast<SimpleSprite*>(n.sender)
                       : dynamic_cast<SimpleSprite*>(n.sender);
    // Read at delivery: a handler that changes the track sees later deliveries change too.
    const std::string& id =
        sprite ? sprite->currentAnimationName(sprite->getCurrentTrack()) : kNone;
    (this->*trigger)(n, sprite, id);
}

// The base handlers are empty rather than pure, so a derived script overrides just the triggers it
// cares about.
void SpriteTimelinePolicy::handleTrigger_AnimationBegan(const Notification&, SimpleSprite*,
                                                        const std::string&) {}
void SpriteTimelinePolicy::handleTrigger_AnimationEnded(const Notification&, SimpleSprite*,
                                                        const std::string&) {}
void SpriteTimelinePolicy::handleTrigger_TouchBegan(const Notification&, SimpleSprite*,
                                                    const std::string&) {}
void SpriteTimelinePolicy::handleTrigger_TouchEnded(const Notification&, SimpleSprite*,
                                                    const std::string&) {}
void SpriteTimelinePolicy::handleTrigger_DragMoving(const Notification&, SimpleSprite*,
                                                    const std::string&) {}

// A null sprite matches nothing, not even an empty ID.
bool SpriteTimelinePolicy::spriteIs(const SimpleSprite* sprite, const std::string& compare) const {
    return sprite && sprite->getDescriptorID() == compare;
}

// Compares the descriptor ID with this object's name, not the objects themselves, so it relies on
// the object being named after its descriptor.
bool SpriteTimelinePolicy::spriteIsSelf(const SimpleSprite* sprite) const {
    return spriteIs(sprite, gameObject().name());
}

// Null when there is no engine, no object of that name, or no SimpleSprite on it; callers have to
// test the result.
SimpleSprite* SpriteTimelinePolicy::resolveSprite(const std::string& descriptorID) const {
    engine::Engine* e = engine();
    engine::GameObject* o = e ? e->find(descriptorID) : nullptr;
    return o ? o->getComponent<SimpleSprite>() : nullptr;
}

}  // namespace Brightfold
