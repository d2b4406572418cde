#include "app/services/BF_ConnectitivyCheckerNative.h"

#include "app/services/CommonUtils_Android.h"

namespace Brightfold {

engine::Routine BF_ConnectitivyCheckerNative::GetInternetConnectionAsync(
    ResultAction resultAction) {
    resultAction(CommonUtils_Android::callBool("_isInternetConnectionAvailable"));
    co_await engine::nextFrame();
}

}  // namespace Brightfold
