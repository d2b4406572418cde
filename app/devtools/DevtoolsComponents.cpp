/*
 * Ties component type names and field names to C++ members. The strings are the keys, so scene
 * data that uses them must change along with them.
 */
#include "app/devtools/DevtoolsComponents.h"

#include "app/devtools/DisplayFPS.h"
#include "app/devtools/TakeScreener.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerDevtoolsComponents(engine::ComponentRegistry& r) {
    r.add<DisplayFPS>("DisplayFPS")
        .field("showButtons", &DisplayFPS::showButtons)
        .field("fontColor", &DisplayFPS::fontColor)
        .field("updateInterval", &DisplayFPS::updateInterval);
    // number has no field here, since start() sets it from startNumber.
    r.add<TakeScreener>("TakeScreener")
        .field("fileName", &TakeScreener::fileName)
        .field("startNumber", &TakeScreener::startNumber);
}

}  // namespace Brightfold
