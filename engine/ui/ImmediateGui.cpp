/*
 * Rebuilds a list of labels and buttons in each Draw phase by calling the registered drawing
 * functions. A click waits in pendingClick_ until draw() moves it to click_, where button() can
 * take it, so a press is reported in the draw after the injection. The items stay readable until
 * the next draw clears them.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

ImmediateGui::ImmediateGui(Engine& engine) : engine_(engine) {
    engine.addPhaseHook(Phase::Draw, [this] { draw(); });
}

void ImmediateGui::addDrawer(Component& owner, DrawFn fn) {
    // Replacing a function moves its owner to the end of the drawing order, and an empty function
    // only removes.
    removeDrawer(owner);
    if (fn) drawers_.push_back({Ref<Component>(owner), std::move(fn)});
}

void ImmediateGui::removeDrawer(const Component& owner) {
    std::erase_if(drawers_, [&](const Drawer& d) { return !d.owner || d.owner.get() == &owner; });
}

bool ImmediateGui::hasDrawer(const Component& owner) const {
    return std::any_of(drawers_.begin(), drawers_.end(),
                       [&](const Drawer& d) { return d.owner.get() == &owner; });
}

void ImmediateGui::label(Rect rect, std::string_view text) { label(rect, text, contentColor); }

void ImmediateGui::label(Rect rect, std::string_view text, Color color) {
    items_.push_back({Item::Kind::Label, rect, std::string(text), color, false});
}

bool ImmediateGui::button(Rect rect, std::string_view text) {
    // The rectangle holds its top and left edges, not the far ones, so neighbours never share.
    const bool pressed = drawing_ && click_ && click_->x >= rect.x && click_->y >= rect.y &&
                         click_->x < rect.x + rect.width && click_->y < rect.y + rect.height;
    // Clearing the click lets it press one button at most: where two overlap, the one called first
    // takes it.
    if (pressed) {
        click_.reset();
        engine_.trace().event("gui_press").str("text", text).end();
    }
    items_.push_back({Item::Kind::Button, rect, std::string(text), contentColor, pressed});
    return pressed;
}

// One click is held at a time; a second before the next draw replaces the first.
void ImmediateGui::injectClick(Vec2 point) { pendingClick_ = point; }

void ImmediateGui::draw() {
    items_.clear();
    // Moved before the drawers run, so a click injected from inside a drawer waits for the next
    // draw.
    click_ = pendingClick_;
    pendingClick_.reset();
    drawing_ = true;
    std::erase_if(drawers_, [](const Drawer& d) { return !d.owner; });
    const auto snapshot = drawers_;  // drawers may add or remove drawers
    for (const Drawer& d : snapshot) {
        Component* c = d.owner.get();
        // An earlier drawer in this pass may have destroyed, disabled or removed this one, which
        // the snapshot does not show, so all three are checked right before the call.
        if (!c || !c->isActiveAndEnabled() || !hasDrawer(*c)) continue;
        contentColor = Color{};
        d.draw(*this);
    }
    drawing_ = false;
    click_.reset();
}

}  // namespace engine
