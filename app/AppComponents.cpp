#include "app/AppComponents.h"

#include "app/camera/BF_AndroidPillarboxing.h"
#include "app/camera/BF_IPhoneXController.h"
#include "app/camera/BF_UIClipper.h"
#include "app/camera/ButtonBase.h"
#include "app/camera/CameraPinchGesture.h"
#include "app/camera/CameraSettings.h"
#include "app/camera/CameraZoom.h"
#include "app/camera/CameraZoomObject.h"
#include "app/camera/IPhoneXAdjustment.h"
#include "app/camera/ObjectPositionOnWideScreen.h"
#include "app/camera/Parallax.h"
#include "app/camera/ParallaxManager.h"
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
#include "app/devtools/DisplayFPS.h"
#include "app/devtools/TakeScreener.h"
#include "app/services/StartupHooks.h"
#include "app/text/TextLabelLocalization.h"
#include "app/text/TextLocalization.h"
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

void registerText(engine::ComponentRegistry& r) {
    r.add<TextLocalization>("TextLocalization");
    r.add<TextLabelLocalization>("TextLabelLocalization")
        .field("lebelLenght", &TextLabelLocalization::lebelLenght)
        .field("maxLettersPerRow", &TextLabelLocalization::maxLettersPerRow);
}

void registerTouch(engine::ComponentRegistry& r) {
    r.add<TouchObject>("TouchObject")
        .field("dragable", &TouchObject::dragable)
        .field("touchEnabled", &TouchObject::touchEnabled)
        .field("touchWithoutCollider", &TouchObject::touchWithoutCollider)
        .field("touchAdditionalOffset", &TouchObject::touchAdditionalOffset)
        .field("swallowTouch", &TouchObject::swallowTouch);
    r.add<InputManager>("InputManager");
    r.add<CameraZoom>("CameraZoom")
        .field("camera", &CameraZoom::_camera)
        .field("closeButton", &CameraZoom::closeButton);
    r.add<CameraZoomObject>("CameraZoomObject")
        .field("offset", &CameraZoomObject::offset)
        .field("zoomValue", &CameraZoomObject::zoomValue)
        .field("followSceneObject", &CameraZoomObject::followSceneObject);
    r.add<CameraPinchGesture>("CameraPinchGesture");
    r.add<ButtonBase>("ButtonBase").field("startEnabled", &ButtonBase::startEnabled);
}

void registerScreen(engine::ComponentRegistry& r) {
    r.add<CameraSettings>("CameraSettings")
        .field("cameraYOffsetPosition", &CameraSettings::cameraYOffsetPosition);
    r.add<ObjectPositionOnWideScreen>("ObjectPositionOnWideScreen")
        .field("moveHorizontally", &ObjectPositionOnWideScreen::moveHorizontally)
        .field("moveVertically", &ObjectPositionOnWideScreen::moveVertically)
        .field("setPosition", &ObjectPositionOnWideScreen::setPosition)
        .field("positionOffset", &ObjectPositionOnWideScreen::positionOffset)
        .field("positionOffsetForIPhoneXDisplay",
               &ObjectPositionOnWideScreen::positionOffsetForIPhoneXDisplay)
        .field("forceMultiplyerX", &ObjectPositionOnWideScreen::forceMultiplyerX)
        .field("forceMultiplyerY", &ObjectPositionOnWideScreen::forceMultiplyerY);
    r.add<IPhoneXAdjustment>("IPhoneXAdjustment")
        .field("positionOffset", &IPhoneXAdjustment::positionOffset)
        .field("scale", &IPhoneXAdjustment::scale)
        .field("simpleSpriteMovingDistanceAdjustment",
               &IPhoneXAdjustment::simpleSpriteMovingDistanceAdjustment)
        .field("moveProportionalToReferenceScaleAdjustment",
               &IPhoneXAdjustment::moveProportionalToReferenceScaleAdjustment);
    r.add<BF_AndroidPillarboxing>("BF_AndroidPillarboxing");
    r.add<BF_IPhoneXController>("BF_IPhoneXController")
        .field("changeType", &BF_IPhoneXController::changeType)
        .field("color", &BF_IPhoneXController::color)
        .field("ArrangePortrait", &BF_IPhoneXController::ArrangePortrait)
        .field("ArrangeLandscape", &BF_IPhoneXController::ArrangeLandscape)
        .field("NotchSide", &BF_IPhoneXController::NotchSide)
        .field("OppositeNotchSide", &BF_IPhoneXController::OppositeNotchSide)
        .field("Android", &BF_IPhoneXController::Android)
        .field("iOS", &BF_IPhoneXController::iOS)
        .field("IPhoneXOffset_Portrait", &BF_IPhoneXController::IPhoneXOffset_Portrait)
        .field("IPhoneXOffset_Landscapet", &BF_IPhoneXController::IPhoneXOffset_Landscapet)
        .field("ImageExtend", &BF_IPhoneXController::ImageExtend);
    r.add<BF_UIClipper>("BF_UIClipper");
    r.add<ParallaxManager>("ParallaxManager")
        .field("smoothTime", &ParallaxManager::smoothTime)
        .field("SkyStrength", &ParallaxManager::SkyStrength)
        .field("MountainStrength", &ParallaxManager::MountainStrength)
        .field("FieldStrength", &ParallaxManager::FieldStrength)
        .field("HouseStrength", &ParallaxManager::HouseStrength)
        .field("BarnStrength", &ParallaxManager::BarnStrength)
        .field("HillsStrength", &ParallaxManager::HillsStrength)
        .field("LakeStrength", &ParallaxManager::LakeStrength)
        .field("CountryStrength", &ParallaxManager::CountryStrength)
        .field("HUDStrength", &ParallaxManager::HUDStrength);
    r.add<Parallax>("Parallax").field("layer", &Parallax::layer);
    r.add<DisplayFPS>("DisplayFPS")
        .field("showButtons", &DisplayFPS::showButtons)
        .field("fontColor", &DisplayFPS::fontColor)
        .field("updateInterval", &DisplayFPS::updateInterval);
    r.add<TakeScreener>("TakeScreener")
        .field("fileName", &TakeScreener::fileName)
        .field("startNumber", &TakeScreener::startNumber);
}
}  // namespace

void registerLoading(engine::ComponentRegistry& r) {
    r.add<SceneAnimationsLoader>("SceneAnimationsLoader")
        .field("additionalDelayActivation", &SceneAnimationsLoader::additionalDelayActivation)
        .field("startAnimations", &SceneAnimationsLoader::startAnimations)
        .field("ignoredObjects", &SceneAnimationsLoader::ignoredObjects)
        .field("loadingSpeed", &SceneAnimationsLoader::loadingSpeed)
        .field("spriteRenderer", &SceneAnimationsLoader::spriteRenderer);
    r.add<DestroyPostLoading>("DestroyPostLoading")
        .field("lateDestroyOnStart", &DestroyPostLoading::lateDestroyOnStart);
    r.add<SpriteResourceQuality>("SpriteResourceQuality")
        .field("HdSprite", &SpriteResourceQuality::HdSprite);
    r.add<QualitySetup>("QualitySetup");
    r.add<RandomColor>("RandomColor").field("tints", &RandomColor::tints);
    r.add<DisableUnderCondition>("DisableUnderCondition")
        .field("IOS", &DisableUnderCondition::IOS)
        .field("ANDROID", &DisableUnderCondition::ANDROID)
        .field("MAC", &DisableUnderCondition::MAC)
        .field("WINDOWS", &DisableUnderCondition::WINDOWS);
}

void registerAppComponents(engine::ComponentRegistry& registry) {
    registerCore(registry);
    registerLoading(registry);
    registerTouch(registry);
    registerText(registry);
    registerScreen(registry);
    registerServices(registry);
}

}  // namespace Brightfold
