/*
 * Flattens the object trees of the registered canvases into one list, ordered back to front. The
 * Draw phase stores that list, while a hit test builds a fresh one and reads it from the end, so
 * presses follow the scene as it is now. Both go through buildDrawList() and so share its order
 * and filtering.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

UISystem::UISystem(Engine& engine) : metrics_(std::make_shared<FixedFontMetrics>()) {
    engine.room<ClipperRegistry>();  // made first, so its culling runs before this draw
    engine.addPhaseHook(Phase::Draw, [this] { drawList_ = buildDrawList(); });
    engine.room<PhysicsWorld>().presses().setFrontHitTest(
        [this](Vec2 point) { return hitTest(point); });
}

void UISystem::add(Canvas& canvas) {
    // Removing first keeps a canvas listed once; adding it again puts it at the end.
    remove(canvas);
    canvases_.emplace_back(canvas);
}

void UISystem::remove(const Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UISystem::setFontMetrics(std::shared_ptr<const FontMetrics> metrics) {
    // metrics_ must not be null, since fontMetrics() and collect() dereference it.
    metrics_ = metrics ? std::move(metrics) : std::make_shared<FixedFontMetrics>();
}

std::vector<UIDrawItem> UISystem::buildDrawList() {
    // Dead references go first, because the sort and the loop below dereference each one.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    // The sort is stable and in place, so canvases with equal sortingOrder keep the relative order
    // they already had.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const auto& a, const auto& b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UIDrawItem> items;
    for (const Ref<Canvas>& c : canvases_)
        if (c->isActiveAndEnabled()) collect(c->gameObject(), *c, items);
    return items;
}

void UISystem::collect(GameObject& object, const Canvas& canvas,
                       std::vector<UIDrawItem>& out) const {
    if (!object.activeInHierarchy()) return;
    // A nested canvas has its own entry in canvases_, so descending here would draw its graphics
    // twice.
    if (const Canvas* own = object.getComponent<Canvas>(); own && own != &canvas) return;
    for (const UIGraphic* g : object.getComponents<UIGraphic>())
        if (g->enabled() && !g->culled()) out.push_back(g->drawItem(canvas, *metrics_));
    for (const auto& child : object.children()) collect(*child, canvas, out);
}

GameObject* UISystem::hitTest(Vec2 point) {
    const std::vector<UIDrawItem> items = buildDrawList();
    // The last item drawn is on top, so the search runs backwards. An item that takes no presses
    // lets the point through to those beneath it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const bool clipped = it->clip.width > 0 && it->clip.height > 0;
        if (it->raycastTarget && it->rect.contains(point) && (!clipped || it->clip.contains(point)))
            return it->object.get();
    }
    return nullptr;
}

}  // namespace engine
