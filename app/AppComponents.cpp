#include "app/AppComponents.h"

#include "app/core/DebugLayer.h"
#include "app/core/SimpleSprite.h"
#include "app/core/SpriteTimelinePolicy.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

namespace {
void registerCore(engine::ComponentRegistry& r) {
    r.add<SimpleSprite>("SimpleSprite")
        .field("skeletonAnimation", &SimpleSprite::_skeletonAnimation)
        .field("descriptorID", &SimpleSprite::descriptorID)
        .field("touchDisabled", &SimpleSprite::touchDisabled)
        .field("hiddenOnStart", &SimpleSprite::hiddenOnStart)
        .field("autoplayDelay", &SimpleSprite::autoplayDelay)
        .field("autoplay", &SimpleSprite::autoplay)
        .field("autoplayMove", &SimpleSprite::autoplayMove)
        .field("timeScale", &SimpleSprite::timeScale)
        .field("preventIdleAnimation", &SimpleSprite::preventIdleAnimation)
        .field("preventIdleSpecialAnimation", &SimpleSprite::preventIdleSpecialAnimation)
        .field("matchIdleSpecialSuffix", &SimpleSprite::matchIdleSpecialSuffix)
        .field("specificAnimation", &SimpleSprite::specificAnimation)
        .field("specificIdleLoopAnimation", &SimpleSprite::specificIdleLoopAnimation)
        .field("specificTouchAnimation", &SimpleSprite::specificTouchAnimation)
        .field("specificMoveLoopAnimation", &SimpleSprite::specificMoveLoopAnimation)
        .field("moveOnTouch", &SimpleSprite::moveOnTouch)
        .field("moveAnchor", &SimpleSprite::moveAnchor)
        .field("ignoreYAxis", &SimpleSprite::ignoreYAxis)
        .field("movingDistance", &SimpleSprite::movingDistance)
        .field("movingSpeed", &SimpleSprite::movingSpeed)
        .field("soundOnTouch", &SimpleSprite::soundOnTouch)
        .field("soundMoveLoop", &SimpleSprite::soundMoveLoop)
        .field("doNotStopSound", &SimpleSprite::doNotStopSound)
        .field("soundVolume", &SimpleSprite::soundVolume)
        .field("dragEnabled", &SimpleSprite::dragEnabled)
        .field("dragAreaStart", &SimpleSprite::dragAreaStart)
        .field("dragAreaEnd", &SimpleSprite::dragAreaEnd)
        .field("dragSwingEnabled", &SimpleSprite::dragSwingEnabled);
    r.add<SpriteTimelinePolicy>("SpriteTimelinePolicy");
    r.add<DebugLayer>("DebugLayer")
        .field("animationLabel", &DebugLayer::_animationLabel)
        .field("previousAnimationLabel", &DebugLayer::_previousAnimationLabel);
}
}  // namespace

void registerAppComponents(engine::ComponentRegistry& registry) { registerCore(registry); }

}  // namespace Brightfold
