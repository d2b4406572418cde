/*
 * Drives a sprite's colour towards a target and switches the collider along with it. Show and Hide
 * only set the target and enable the component; update does the fading and disables the component
 * again on arrival. The colours for both ends come from awake, so it has to run before start, Show
 * or Hide.
 */
#include "app/camera/ButtonBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Brightfold {

using engine::Color;

namespace {
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Colours compare as near enough: a fade by a fixed share of the remaining way never lands on
// its target exactly.
bool nearlyEqual(Color a, Color b) {
    // The limit applies to the squared distance, so colours count as equal when they are less than
    // about 0.00001 apart.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

Color ButtonBase::spriteColor() const {
    engine::Renderer* r = sprite.get();
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) return s->color;
    if (auto* s = dynamic_cast<engine::Sprite2D*>(r)) return s->color;
    return currentColor;
}

void ButtonBase::setSpriteColor(Color c) {
    engine::Renderer* r = sprite.get();
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) s->color = c;
    if (auto* s = dynamic_cast<engine::Sprite2D*>(r)) s->color = c;
}

void ButtonBase::awake() {
    col = gameObject().getComponent<engine::Collider2D>();
    engine::Renderer* r = gameObject().getComponent<engine::SpriteRenderer>();
    if (!r) r = gameObject().getComponent<engine::Sprite2D>();
    sprite = r;
    const Color own = spriteColor();
    // Both ends keep the sprite's own red, green and blue, so a fade changes only the alpha.
    visible = withAlpha(own, enabledAlpha);
    invisible = withAlpha(own, disabledAlpha);
}

void ButtonBase::start() {
    const Color c = startEnabled ? visible : invisible;
    setSpriteColor(c);
    targetColor = c;
    currentColor = c;
}

void ButtonBase::update() {
    if (nearlyEqual(currentColor, targetColor)) {
        currentColor = targetColor;
        setSpriteColor(currentColor);
        setEnabled(false);  // no frames until the next Show or Hide
        return;
    }
    engine::Engine* e = engine();
    // With fadeSpeed 0.1 and frames of 0.02 s, t is 0.2 and alpha goes 0, 0.2, 0.36, 0.488 on its
    // way to 1. A fadeSpeed of zero or less finishes in one frame, and the cap at 1 keeps a long
    // frame from overshooting.
    const float t = e && fadeSpeed > 0 ? e->deltaTime() / fadeSpeed : 1.f;
    currentColor = engine::lerp(currentColor, targetColor, std::min(t, 1.f));
    setSpriteColor(currentColor);
}

void ButtonBase::Show() {
    targetColor = visible;
    setEnabled(true);
    if (engine::Collider2D* c = col.get()) c->setEnabled(true);
}

void ButtonBase::Hide() {
    targetColor = invisible;
    setEnabled(true);  // so the fade runs
    // The collider goes off at once, not when the fade ends, so a button that is still fading out
    // takes no press.
    if (engine::Collider2D* c = col.get()) c->setEnabled(false);
}

void ButtonBase::onMouseUp() { buttonPressed.invoke(); }

engine::Connection ButtonBase::addButtonPressed(EventList<>::Handler handler) {
    Show();
    return buttonPressed.connect(std::move(handler));
}

void ButtonBase::removeButtonPressed(engine::Connection& handler) {
    handler.disconnect();
    // The button stays up while other handlers remain, including those connected directly to
    // buttonPressed.
    if (buttonPressed.empty()) Hide();
}

}  // namespace Brightfold
