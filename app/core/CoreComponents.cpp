/*
 * Ties the component and field names used in scene data to C++ classes and their members. Each
 * add() names a component, and the field() calls chained to it name the members that a scene may
 * set. The strings are the contract with the scenes: a member can be renamed freely, but a changed
 * string no longer matches the data that uses it.
 */
#include "app/core/CoreComponents.h"

#include "app/core/DebugLayer.h"
#include "app/core/DestroyPostLoading.h"
#include "app/core/DisableUnderCondition.h"
#include "app/core/InputManager.h"
#include "app/core/QualitySetup.h"
#include "app/core/RandomColor.h"
#include "app/core/SceneAnimationsLoader.h"
#include "app/core/SimpleSprite.h"
#include "app/core/SpriteResourceQuality.h"
#include "app/core/SpriteTimelinePolicy.h"
#include "app/core/TouchObject.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerCoreComponents(engine::ComponentRegistry& r) {
    // The key and the member can differ, as with skeletonAnimation and _skeletonAnimation. The
    // values for movingDistance and the drag area are only starting points on very wide screens,
    // where IPhoneXAdjustment::adjust() adds to them.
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
    // These are the objects that InputManager collects under a touched collider and enters, drags
    // and exits.
    r.add<TouchObject>("TouchObject")
        .field("dragable", &TouchObject::dragable)
        .field("touchEnabled", &TouchObject::touchEnabled)
        .field("touchWithoutCollider", &TouchObject::touchWithoutCollider)
        .field("touchAdditionalOffset", &TouchObject::touchAdditionalOffset)
        .field("swallowTouch", &TouchObject::swallowTouch);
    // It has no scene fields, so its drag threshold and collider limit are not set through this
    // table. A scene may leave the component out, since InputManager::I() creates one on first
    // use.
    r.add<InputManager>("InputManager");
    // Either label may be left unset, because DebugLayer::show() checks both before writing.
    r.add<DebugLayer>("DebugLayer")
        .field("animationLabel", &DebugLayer::_animationLabel)
        .field("previousAnimationLabel", &DebugLayer::_previousAnimationLabel);
    // DestroyPostLoading listens for this class's SCENE_GAMEOBJECTS_LOADED notification.
    r.add<SceneAnimationsLoader>("SceneAnimationsLoader")
        .field("additionalDelayActivation", &SceneAnimationsLoader::additionalDelayActivation)
        .field("startAnimations", &SceneAnimationsLoader::startAnimations)
        .field("ignoredObjects", &SceneAnimationsLoader::ignoredObjects)
        .field("loadingSpeed", &SceneAnimationsLoader::loadingSpeed)
        .field("spriteRenderer", &SceneAnimationsLoader::spriteRenderer);
    // With the flag off, the object stays until something calls LateDestroy().
    r.add<DestroyPostLoading>("DestroyPostLoading")
        .field("lateDestroyOnStart", &DestroyPostLoading::lateDestroyOnStart);
    r.add<SpriteResourceQuality>("SpriteResourceQuality")
        .field("HdSprite", &SpriteResourceQuality::HdSprite);
    r.add<QualitySetup>("QualitySetup");
    r.add<RandomColor>("RandomColor").field("tints", &RandomColor::tints);
    // All four flags can be set from a scene, but awake() tests only ANDROID, so the other three
    // change nothing there.
    r.add<DisableUnderCondition>("DisableUnderCondition")
        .field("IOS", &DisableUnderCondition::IOS)
        .field("ANDROID", &DisableUnderCondition::ANDROID)
        .field("MAC", &DisableUnderCondition::MAC)
        .field("WINDOWS", &DisableUnderCondition::WINDOWS);
}

}  // namespace Brightfold
