#include "app/core/SpriteTimelinePolicy.h"

#include "app/core/SimpleSprite.h"
#include "engine/core/Engine.h"

namespace Brightfold {

namespace {
using Receiver = void (SpriteTimelinePolicy::*)(const Notification&);
struct Subscription {
    const char* name;
    Receiver receiver;
};
constexpr Subscription kSubscriptions[] = {
    {SimpleSprite::SIMPLE_SPRITE_ANIMATION_BEGAN,
     &SpriteTimelinePolicy::simpleSpriteAnimationBegan},
    {SimpleSprite::SIMPLE_SPRITE_ANIMATION_ENDED,
     &SpriteTimelinePolicy::simpleSpriteAnimationEnded},
    {SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN, &SpriteTimelinePolicy::simpleSpriteTouchBegan},
    {SimpleSprite::SIMPLE_SPRITE_TOUCH_ENDED, &SpriteTimelinePolicy::simpleSpriteTouchEnded},
    {SimpleSprite::SIMPLE_SPRITE_DRAG_MOVING, &SpriteTimelinePolicy::simpleSpriteDragMoving},
};
}  // namespace

void SpriteTimelinePolicy::start() {
    engine::Engine* e = engine();
    if (!e) return;
    for (const auto& s : kSubscriptions)
        e->notifications().addObserver(
            this, s.name, [this, r = s.receiver](const Notification& n) { (this->*r)(n); });
}

void SpriteTimelinePolicy::onDestroy() {
    engine::Engine* e = engine();
    if (!e) return;
    for (const auto& s : kSubscriptions) e->notifications().removeObserver(this, s.name);
}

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

void SpriteTimelinePolicy::handleGeneralEventTriggeredNotification(const Notification& n) {
    using Handler =
        void (SpriteTimelinePolicy::*)(const Notification&, SimpleSprite*, const std::string&);
    Handler handler = nullptr;
    if (n.name == SimpleSprite::SIMPLE_SPRITE_ANIMATION_BEGAN)
        handler = &SpriteTimelinePolicy::handleTrigger_AnimationBegan;
    else if (n.name == SimpleSprite::SIMPLE_SPRITE_ANIMATION_ENDED)
        handler = &SpriteTimelinePolicy::handleTrigger_AnimationEnded;
    else if (n.name == SimpleSprite::SIMPLE_SPRITE_TOUCH_BEGAN)
        handler = &SpriteTimelinePolicy::handleTrigger_TouchBegan;
    else if (n.name == SimpleSprite::SIMPLE_SPRITE_TOUCH_ENDED)
        handler = &SpriteTimelinePolicy::handleTrigger_TouchEnded;
    else if (n.name == SimpleSprite::SIMPLE_SPRITE_DRAG_MOVING)
        handler = &SpriteTimelinePolicy::handleTrigger_DragMoving;
    if (!handler) return;
    static const std::string kNone;
    auto* sprite = dynamic_cast<SimpleSprite*>(n.sender);
    // Read at delivery: a handler that changes the track sees later deliveries change too.
    const std::string& id =
        sprite ? sprite->currentAnimationName(sprite->getCurrentTrack()) : kNone;
    (this->*handler)(n, sprite, id);
}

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

bool SpriteTimelinePolicy::spriteIs(const SimpleSprite* sprite, const std::string& compare) const {
    return sprite && sprite->getDescriptorID() == compare;
}

bool SpriteTimelinePolicy::spriteIsSelf(const SimpleSprite* sprite) const {
    return spriteIs(sprite, gameObject().name());
}

SimpleSprite* SpriteTimelinePolicy::resolveSprite(const std::string& descriptorID) const {
    engine::Engine* e = engine();
    engine::GameObject* o = e ? e->find(descriptorID) : nullptr;
    return o ? o->getComponent<SimpleSprite>() : nullptr;
}

}  // namespace Brightfold
