/*
 * Hands the answer of one native call to the callback before its only wait, then ends a frame
 * later.
 */
#include "app/services/BF_ConnectitivyCheckerNative.h"

#include "app/services/CommonUtils_Android.h"

namespace Brightfold {

engine::Routine BF_ConnectitivyCheckerNative::GetInternetConnectionAsync(
    engine::Engine& engine, ResultAction resultAction) {
    resultAction(CommonUtils_Android::callBool(engine, "_isInternetConnectionAvailable"));
    co_await engine::nextFrame();
}

}  // namespace Brightfold
