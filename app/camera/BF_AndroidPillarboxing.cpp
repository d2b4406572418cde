/*
 * Runs once, in awake: the screen's aspect ratio decides whether the object goes away or the
 * cameras are reshaped. Cameras are gathered in one pass and changed in a second, and the bar
 * camera is created last, so it is not in the list.
 */
#include "app/camera/BF_AndroidPillarboxing.h"

#include <vector>

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Brightfold {

bool BF_AndroidPillarboxing::isInScreenOverlay(const engine::Camera& camera) {
    for (const engine::GameObject* o = &camera.gameObject(); o; o = o->parent())
        if (o->name().find("UIScreenOverlay") != std::string::npos) return true;
    return false;
}

void BF_AndroidPillarboxing::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    const float aspect = CommonUtils::getScreenAspectRatio(*e);
    if (aspect <= MAX_ASPECT_RATIO) {
        e->destroy(gameObject());
        return;
    }
    std::vector<engine::Camera*> cameras;
    e->forEachObject(
        [&](engine::GameObject& o) {
            if (o.name() == "PillarboxCamera") return;  // the bars of an earlier pass stay whole
            for (engine::Camera* c : o.getComponents<engine::Camera>())
                if (!isInScreenOverlay(*c)) cameras.push_back(c);
        },
        false);
    // Viewport values are shares of the screen. At an aspect of 2.4 the width is 2.164251 / 2.4,
    // about 0.902, and x is about 0.049, the same gap on both sides.
    const float width = MAX_ASPECT_RATIO / aspect;
    for (engine::Camera* c : cameras) {
        c->viewport.width = width;
        c->viewport.x = (1 - width) / 2;
    }
    engine::GameObject& bars = e->createObject("PillarboxCamera");
    auto& camera = bars.addComponent<engine::Camera>();
    camera.depth = -10;
    camera.cullingMask = 0;
    camera.backgroundColor = {0, 0, 0, 1};
    camera.clearsBackground = true;
}

}  // namespace Brightfold
