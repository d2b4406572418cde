/*
 * Gathers the clippable elements under its object and passes each one a clip rectangle. Enabling,
 * disabling and the registry all go through performClipping, and isClippingDisabled tells it which
 * rectangle to use. Targets are collected anew on each pass, so children added or switched off
 * since the last one are taken into account.
 */
#include "app/camera/BF_UIClipper.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clippable.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Brightfold {

using engine::Rect;

namespace {
constexpr Rect kEverything{-10000, -10000, 20000, 20000};
}  // namespace

void BF_UIClipper::awake() { rectTransform = gameObject().getComponent<engine::RectTransform>(); }

void BF_UIClipper::onEnable() {
    if (engine::Engine* e = engine()) e->room<engine::ClipperRegistry>().add(*this, *this);
    isClippingDisabled = false;
    performClipping();
}

void BF_UIClipper::onDisable() {
    // Set before the last pass, so that performClipping picks kEverything; otherwise the elements
    // would stay cut to the old rectangle.
    isClippingDisabled = true;
    if (engine::Engine* e = engine()) e->room<engine::ClipperRegistry>().remove(*this);
    performClipping();
}

void BF_UIClipper::collectTargets() {
    clipTargets.clear();
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (auto& child : o.children()) {
            // An inactive child is skipped with its whole subtree. The walk starts at the
            // children, so clippables on this object itself are not targets.
            if (!child->activeSelf()) continue;
            for (engine::Clippable* c : child->getComponents<engine::Clippable>())
                clipTargets.emplace_back(c);
            walk(*child);
        }
    };
    walk(gameObject());
}

Rect BF_UIClipper::GetCanvasRect(engine::RectTransform* rect, engine::Canvas* canvas) {
    if (!rect || !canvas) return {};
    _worldCorners = rect->worldCorners();
    for (size_t i = 0; i < 4; ++i)
        _canvasCorners[i] = canvas->transform().worldToLocal(_worldCorners[i]);
    return engine::Clippable::canvasRectOf(_worldCorners[0], _worldCorners[2], canvas);
}

void BF_UIClipper::performClipping() {
    collectTargets();
    if (!parentCanvas) parentCanvas = gameObject().getComponentInParent<engine::Canvas>();
    _clipRect =
        isClippingDisabled ? kEverything : GetCanvasRect(rectTransform.get(), parentCanvas.get());
    // A rectangle without a positive width and height is still handed to the targets, marked as
    // not valid.
    const bool valid = _clipRect.width > 0 && _clipRect.height > 0;
    for (auto& target : clipTargets)
        if (engine::Clippable* c = target.get()) c->cull(_clipRect, valid);
}

}  // namespace Brightfold
