/*
 * A press starts a routine that raises the fade sprite's opacity frame by frame, shows the canvas
 * once a threshold is passed and loads the next scene at full opacity. The fade object hangs on
 * the main camera, so it moves with it.
 */
#include "app/flow/changeScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Brightfold {

void changeScene::start() {
    if (engine::GameObject* f = fade.get())
        if (engine::Camera* camera = engine::Camera::main(*engine()))
            f->setParent(&camera->gameObject());
}

void changeScene::onMouseDown() {
    engine::Log::info("YEAH");
    startRoutine(whitenAndLoad());
}

engine::Routine changeScene::whitenAndLoad() {
    // With the defaults this is 1 / 1 / 100 * 40, so the canvas shows once alpha passes 0.4.
    const float textAt = 1 / fadeTime / 100 * static_cast<float>(timePercentageForText);
    float alpha = 0;
    while (alpha < 1) {
        engine::Log::info(std::to_string(alpha));
        // fadeTime is opacity gained per second: at 2 the fade takes about half a second.
        alpha = std::min(1.f, alpha + fadeTime * engine()->deltaTime());
        if (engine::GameObject* f = fade.get())
            if (auto* renderer = f->getComponent<engine::SpriteRenderer>())
                renderer->color = engine::Color{1, 1, 1, alpha};
        if (alpha > textAt)
            if (engine::Canvas* c = canvas.get()) c->setEnabled(true);
        co_await engine::nextFrame();
    }
    engine()->loadScene(nextScene);
}

}  // namespace Brightfold
