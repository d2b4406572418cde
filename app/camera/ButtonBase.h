#pragma once
// A small sprite button that fades in and out. Show fades it in and makes it touchable, Hide
// fades it out and makes it untouchable; releasing a press on its collider raises buttonPressed.
// Adding a handler through addButtonPressed shows the button; removing the last one through
// removeButtonPressed hides it. The plain list buttonPressed does neither.
#include "app/core/EventList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace Brightfold {

class ButtonBase : public engine::Component {
public:
    bool startEnabled = false;  // scene
    float fadeSpeed = 0.1f;     // seconds scale: the fade factor per frame is dt / fadeSpeed
    float enabledAlpha = 1;
    float disabledAlpha = 0;
    engine::Color visible;
    engine::Color invisible;
    engine::Color targetColor;
    engine::Color currentColor;
    engine::Ref<engine::Collider2D> col;
    // The object's sprite: a SpriteRenderer or a collection sprite (Sprite2D).
    engine::Ref<engine::Renderer> sprite;
    EventList<> buttonPressed;

    void awake() override;
    void start() override;
    void update() override;
    void onMouseUp() override;

    void Show();
    void Hide();
    // The event property: adding shows, removing the last handler hides.
    [[nodiscard]] engine::Connection addButtonPressed(EventList<>::Handler handler);
    void removeButtonPressed(engine::Connection& handler);
    EventList<>& getButtonPressed() { return buttonPressed; }

private:
    engine::Color spriteColor() const;
    void setSpriteColor(engine::Color c);
};

}  // namespace Brightfold
