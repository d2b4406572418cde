/*
 * Saves a numbered screenshot on each press of K, "Screenshot0.png" first by default; numbering
 * begins again at startNumber whenever start() runs.
 */
#include "app/devtools/TakeScreener.h"

#include "engine/core/Engine.h"
#include "engine/render/Screenshot.h"

namespace Brightfold {

void TakeScreener::start() { number = startNumber; }

void TakeScreener::update() {
    engine::Engine* e = engine();
    if (!e || !e->input().keyDown(engine::Key::K)) return;
    engine::captureScreenshot(*e, fileName + std::to_string(number) + ".png", 2);
    ++number;
}

}  // namespace Brightfold
