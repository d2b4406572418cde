#pragma once
// The base of every behaviour script. From its start until its destruction it hears the five
// notifications of every animated object and turns each into one call of a typed handler with
// the sending object and the animation current on that object's current track.
//
// A derived script that adds to start() or onDestroy() calls the base first; one that replaces
// start() without calling the base subscribes to nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NotificationCenter.h"

namespace Brightfold {

class SimpleSprite;
using engine::Notification;

class SpriteTimelinePolicy : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

    virtual void handleTrigger_AnimationBegan(const Notification& _n, SimpleSprite* _sprite,
                                              const std::string& _animationID);
    virtual void handleTrigger_AnimationEnded(const Notification& _n, SimpleSprite* _sprite,
                                              const std::string& _animationID);
    virtual void handleTrigger_TouchBegan(const Notification& _n, SimpleSprite* _sprite,
                                          const std::string& _animationID);
    virtual void handleTrigger_TouchEnded(const Notification& _n, SimpleSprite* _sprite,
                                          const std::string& _animationID);
    virtual void handleTrigger_DragMoving(const Notification& _n, SimpleSprite* _sprite,
                                          const std::string& _animationID);

    // The receiving methods, one per subscribed name.
    void simpleSpriteAnimationBegan(const Notification& _n);
    void simpleSpriteAnimationEnded(const Notification& _n);
    void simpleSpriteTouchBegan(const Notification& _n);
    void simpleSpriteTouchEnded(const Notification& _n);
    void simpleSpriteDragMoving(const Notification& _n);
    void handleGeneralEventTriggeredNotification(const Notification& _n);

    bool animationID_Equals(const std::string& _animationID, const std::string& compare) const {
        return _animationID == compare;
    }
    bool spriteIs(const SimpleSprite* _sprite, const std::string& compare) const;
    bool spriteIsSelf(const SimpleSprite* _sprite) const;
    SimpleSprite* resolveSprite(const std::string& _descriptorID) const;

    using Trigger = void (SpriteTimelinePolicy::*)(const Notification&, SimpleSprite*,
                                                   const std::string&);

private:
    void dispatch(const Notification& n, Trigger trigger);
};

}  // namespace Brightfold
