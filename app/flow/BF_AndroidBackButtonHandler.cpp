/*
 * Polls the back key each frame and passes an allowed press to a list of handlers. Going back is
 * just one more entry in that list, connected in start, so setting goesBack later has no effect.
 */
#include "app/flow/BF_AndroidBackButtonHandler.h"

#include "app/flow/ParentalGateSeam.h"
#include "app/flow/ScenesNavigationController.h"
#include "engine/core/Engine.h"

namespace Brightfold {

bool BF_AndroidBackButtonHandler::IsAndroidBackbuttonAllowed() {
    return whenParentalGateIsVisible || !ParentalGateSeam::isShowing(*engine());
}

void BF_AndroidBackButtonHandler::start() {
    if (goesBack)
        own(onBackbuttonClicked.connect([this] { ScenesNavigationController::goBack(*engine()); }));
}

void BF_AndroidBackButtonHandler::update() {
    if (engine()->input().keyDown(engine::Key::Back) && IsAndroidBackbuttonAllowed())
        onBackbuttonClicked.invoke();
}

}  // namespace Brightfold
