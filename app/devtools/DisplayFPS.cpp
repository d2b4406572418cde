/*
 * Collects frame rates in update() and, each time an interval runs out, publishes their mean in
 * currentFPS, which OnGUI() draws until the next one is ready. The drawer is registered only
 * between onEnable() and onDisable().
 */
#include "app/devtools/DisplayFPS.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"

namespace Brightfold {

void DisplayFPS::start() { timeleft = updateInterval; }

void DisplayFPS::update() {
    engine::Engine* e = engine();
    // The real frame time: a stopped clock (time scale 0) then counts as 0 frames per second
    // instead of dividing by zero.
    const float dt = e ? e->unscaledDeltaTime() : 0;
    // Also covers a missing engine, for which dt is 0, so e is not null below.
    if (dt <= 0) return;
    timeleft -= dt;
    // Sums the rate of each frame, so the result is a mean of rates: frames of 0.01 s and 0.03 s
    // give 100 and 33.3, shown as about 66.7.
    accum += e->timeScale() / dt;
    ++frames;
    if (timeleft <= 0) {
        currentFPS = accum / static_cast<float>(frames);
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}

void DisplayFPS::onEnable() {
    if (engine::Engine* e = engine())
        e->room<engine::ImmediateGui>().addDrawer(*this,
                                                  [this](engine::ImmediateGui& g) { OnGUI(g); });
}

void DisplayFPS::onDisable() {
    if (engine::Engine* e = engine()) e->room<engine::ImmediateGui>().removeDrawer(*this);
}

std::string DisplayFPS::text() const {
    char buf[32];
    // Six significant digits without trailing zeros: 60 gives "60".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(currentFPS));
    return buf;
}

void DisplayFPS::OnGUI(engine::ImmediateGui& gui) {
    engine::Engine* e = engine();
    gui.contentColor = fontColor;
    gui.label({10, 5, 40, 20}, text());
    if (!showButtons || !e) return;
    if (gui.button({50, 5, 60, 20}, "30FPS")) e->setTargetFrameRate(30);
    if (gui.button({120, 5, 80, 20}, "MAXFPS")) e->setTargetFrameRate(0);
}

}  // namespace Brightfold
