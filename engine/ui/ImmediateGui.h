#pragma once
// The immediate-mode interface of one engine. Components add a drawing function; in every Draw
// phase each one whose component is active and enabled is called and may draw labels and
// buttons. What was drawn is kept as the frame's items for the player to paint (headless runs
// simply record it). Rectangles are screen pixels from the top left.
//
// Clicks come from the platform: injectClick(point) is taken by the first button of the next
// draw whose rectangle holds the point; a click no button takes is dropped. A press goes to the
// trace as "gui_press" (text).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Engine;

class ImmediateGui {
public:
    using DrawFn = std::function<void(ImmediateGui&)>;
    struct Item {
        enum class Kind { Label, Button };
        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        Color color;
        bool pressed = false;
    };

    explicit ImmediateGui(Engine& engine);

    void addDrawer(Component& owner, DrawFn draw);  // one per component; a second replaces it
    void removeDrawer(const Component& owner);
    bool hasDrawer(const Component& owner) const;

    // Drawing, during a draw. The content colour applies to what follows.
    Color contentColor;
    void label(Rect rect, std::string_view text);
    void label(Rect rect, std::string_view text, Color color);
    bool button(Rect rect, std::string_view text);
    bool drawing() const { return drawing_; }

    void injectClick(Vec2 screenPointFromTopLeft);
    const std::vector<Item>& items() const { return items_; }
    void draw();  // the Draw phase

private:
    struct Drawer {
        Ref<Component> owner;
        DrawFn draw;
    };
    Engine& engine_;
    std::vector<Drawer> drawers_;
    std::vector<Item> items_;
    std::optional<Vec2> pendingClick_, click_;
    bool drawing_ = false;
};

}  // namespace engine
