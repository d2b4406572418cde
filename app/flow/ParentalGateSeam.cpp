/*
 * A request writes its area to the log and calls neither callback; isShowing answers false, so the
 * back key checks let presses through.
 */
#include "app/flow/ParentalGateSeam.h"

#include <string>

#include "engine/core/Log.h"

namespace Brightfold {

void ParentalGateSeam::show(engine::Engine&, std::string_view area, std::function<void()>,
                            std::function<void()>) {
    engine::Log::info("parental gate asked for " + std::string(area) + "; it is not built yet");
}

bool ParentalGateSeam::isShowing(engine::Engine&) { return false; }

}  // namespace Brightfold
