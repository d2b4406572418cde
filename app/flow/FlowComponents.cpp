#include "app/flow/FlowComponents.h"

#include "app/flow/BF_AndroidBackButtonHandler.h"
#include "app/flow/BarController.h"
#include "app/flow/NavigationBarController.h"
#include "app/flow/ScenesNavigationController.h"
#include "app/flow/ThumbsPreviewButton.h"
#include "app/flow/ThumbsViewController.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerFlowComponents(engine::ComponentRegistry& r) {
    // Navigation: the bar and its lock, its buttons, the back key and the thumbnail view.
    r.add<NavigationBarController>("NavigationBarController")
        .field("isVertical", &NavigationBarController::isVertical);
    r.add<BarController>("BarController");
    r.add<ScenesNavigationController>("ScenesNavigationController")
        .field("scaleButtonOnTouch", &ScenesNavigationController::scaleButtonOnTouch);
    r.add<ThumbsViewController>("ThumbsViewController")
        .field("scaleButton", &ThumbsViewController::scaleButton)
        .field("thumbPrefab", &ThumbsViewController::thumbPrefab);
    r.add<ThumbsPreviewButton>("ThumbsPreviewButton")
        .field("scaleButton", &ThumbsPreviewButton::scaleButton);
    r.add<BF_AndroidBackButtonHandler>("BF_AndroidBackButtonHandler")
        .field("whenParentalGateIsVisible",
               &BF_AndroidBackButtonHandler::whenParentalGateIsVisible);
}

}  // namespace Brightfold
