/*
 * Works out how a canvas maps to the screen and registers it with the UI system while it is
 * enabled. The outermost canvas settles both scale and position: a nested one passes the question
 * up, and toScreen() first converts its rectangle into the root's space.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Clippable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Does not stop at the first canvas found, so the topmost one wins.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scale() const {
    if (const Canvas* root = rootCanvas(); root != this) return root->scale();
    Engine* e = engine();
    const Vec2 ref = referenceResolution;
    if (!e || ref.x <= 0 || ref.y <= 0) return scaleFactor > 0 ? scaleFactor : 1;
    // Blending logarithms multiplies the ratios: if the screen is twice the reference width and
    // exactly its height, the logs are 1 and 0, and a match of 0.5 gives a scale of about 1.41.
    const float byWidth = std::log2(static_cast<float>(e->device().screenWidth) / ref.x);
    const float byHeight = std::log2(static_cast<float>(e->device().screenHeight) / ref.y);
    return std::exp2(lerp(byWidth, byHeight, std::clamp(matchWidthOrHeight, 0.f, 1.f)));
}

Rect Canvas::toScreen(const Rect& r) const {
    if (const Canvas* root = rootCanvas(); root != this) {
        const Transform& t = transform();
        return root->toScreen(
            Clippable::canvasRectOf(t.localToWorld({r.x, r.y, 0}),
                                    t.localToWorld({r.x + r.width, r.y + r.height, 0}), root));
    }
    Vec2 origin;  // where the screen's bottom left corner sits in canvas space
    if (const auto* root = gameObject().getComponent<RectTransform>()) {
        const Rect screen = root->rect();
        origin = {screen.x, screen.y};
    }
    const float k = scale();
    return {(r.x - origin.x) * k, (r.y - origin.y) * k, r.width * k, r.height * k};
}

void Canvas::onEnable() {
    if (Engine* e = engine()) e->room<UISystem>().add(*this);
}

void Canvas::onDisable() {
    // Without an engine or a UI system there is nothing to leave.
    if (UISystem* ui = engine() ? engine()->findRoom<UISystem>() : nullptr) ui->remove(*this);
}

}  // namespace engine
