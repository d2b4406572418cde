/*
 * Ties each component class to the name it has in scene data and lists the members a scene may
 * set. The strings are the scene's side of the contract and the member pointers the code's side,
 * so a member can be renamed freely while its string stays the same. A member without an entry
 * keeps its C++ default until code changes it.
 */
#include "app/camera/CameraComponents.h"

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
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerCameraComponents(engine::ComponentRegistry& r) {
    // The scene name "camera" differs from the member _camera. Left unset, awake takes the camera
    // on the same object; without a closeButton that carries a ButtonBase, the controller disables
    // itself in start.
    r.add<CameraZoom>("CameraZoom")
        .field("camera", &CameraZoom::_camera)
        .field("closeButton", &CameraZoom::closeButton);
    // CameraZoom reads a zoom value of 0 as "use the shared default size".
    r.add<CameraZoomObject>("CameraZoomObject")
        .field("offset", &CameraZoomObject::offset)
        .field("zoomValue", &CameraZoomObject::zoomValue)
        .field("followSceneObject", &CameraZoomObject::followSceneObject);
    // Has no fields: it finds the input router and the zoom controller at run time.
    r.add<CameraPinchGesture>("CameraPinchGesture");
    // Fade speed and both alphas are not scene fields, so buttons start with the defaults in the
    // class.
    r.add<ButtonBase>("ButtonBase").field("startEnabled", &ButtonBase::startEnabled);
    // The shift takes effect only in the three game scenes that SetupScreen names, scaled by how
    // wide the screen is.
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
    // The changeType entry relies on the readField overload declared with the class, which accepts
    // a name or a number. The origin values and currentOrientation are left out because the
    // component captures them itself, and with Android set, start overwrites both offsets.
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
    // Needs no fields, as it looks up its rectangle and its parent canvas itself.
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
}

}  // namespace Brightfold
