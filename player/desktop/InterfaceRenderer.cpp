/*
 * Draws the interface as rectangles, triangles and texts on a Canvas2D. Immediate-mode items go
 * first and only have their rectangles scaled; the UI system's draw list follows in its own order,
 * its rectangles turned into canvas ones by ScreenFrame. Each list item sets the clip before it
 * draws, and the canvas is left unclipped after the list. Either part is skipped when the engine
 * has no such room.
 */
#include "player/desktop/InterfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UISystem.h"
#include "player/desktop/ArtFiles.h"
#include "player/desktop/Canvas2D.h"

namespace player {

using engine::Color;
using engine::Engine;
using engine::Rect;
using engine::UIDrawItem;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCornerSegments = 6;

// Two triangles that share the diagonal from bottom left to top right's opposite, with y growing
// downwards: texture row 0 sits at the top edge r.y and row 1 at y1.
void picture(Canvas2D& canvas, const Rect& r, Color tint, const std::string& file) {
    const float x1 = r.x + r.width, y1 = r.y + r.height;
    const std::vector<Vertex> v{{{r.x, y1}, tint, {0, 1}},
                                {{r.x, r.y}, tint, {0, 0}},
                                {{x1, r.y}, tint, {1, 0}},
                                {{x1, y1}, tint, {1, 1}}};
    canvas.triangles(v, {0, 1, 2, 0, 2, 3}, file);
}

// A sliced panel's corners follow the screen's height, as a canvas scaled to it would; a
// plain one's follow its own size. Both stay within half the shorter side.
float cornerRadius(const Rect& r, bool sliced, const ScreenFrame& frame) {
    const float shorter = std::min(r.width, r.height);
    // On a screen 768 high at scale 1 this is 12 pixels. A plain panel 20 on its shorter side then
    // gets a radius of 3, and one of 400 would get 60 but stops at 36.
    const float slicedRadius = frame.screenHeight * frame.scale / 64;
    const float radius = sliced ? slicedRadius : std::min(shorter * 0.15f, 3 * slicedRadius);
    return std::min(radius, shorter / 2);
}

// Three rectangles and four quarter-circle fans that touch without overlapping, so a
// translucent panel blends evenly; rectangles are far cheaper than triangles to a software
// renderer.
void roundedPanel(Canvas2D& canvas, const Rect& r, float radius, Color color) {
    // The middle band has the full width; the strips above and below it leave out the corner
    // squares, which the fans fill.
    canvas.fillRect({r.x, r.y + radius, r.width, r.height - 2 * radius}, color);
    if (radius < 1) return;
    canvas.fillRect({r.x + radius, r.y, r.width - 2 * radius, radius}, color);
    canvas.fillRect({r.x + radius, r.y + r.height - radius, r.width - 2 * radius, radius}, color);
    // The order matches the angles below: with y downwards, corner 0 sweeps 0 to 90 degrees at the
    // bottom right, then come bottom left, top left and top right.
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius},
                             {r.x + r.width - radius, r.y + radius}};
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (int corner = 0; corner < 4; ++corner) {
        const int first = static_cast<int>(v.size());
        v.push_back({centres[corner], color, {}});
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a =
                kPi / 2 * (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments);
            v.push_back(
                {centres[corner] + Vec2{radius * std::cos(a), radius * std::sin(a)}, color, {}});
            // The centre is at first and rim point i at first + 1 + i, so each step from i = 1
            // joins the centre to the previous rim point and this one: seven points make six
            // triangles a corner.
            if (i > 0) idx.insert(idx.end(), {first, first + i, first + i + 1});
        }
    }
    canvas.triangles(v, idx);
}

// The cases run from no sprite named, to a sprite whose file is found and which the canvas has, to
// the panel that stands in when either of those fails.
void image(Engine& engine, Canvas2D& canvas, const ScreenFrame& frame, const UIDrawItem& item,
           const Rect& r) {
    if (item.sprite.empty()) {
        canvas.fillRect(r, item.color);
    } else if (auto file = engine.room<ArtFiles>().forSprite(item.sprite);
               file && canvas.hasImage(*file)) {
        picture(canvas, r, item.color, *file);
    } else {
        roundedPanel(canvas, r, cornerRadius(r, item.sliced, frame), item.color);
    }
}

void text(Canvas2D& canvas, const ScreenFrame& frame, const UIDrawItem& item) {
    for (const engine::UITextLine& line : item.lines) {
        const Rect row = frame.fromScreen(line.rect);
        TextDraw d;
        d.text = line.text;
        d.font = item.font;
        d.pixelHeight = static_cast<float>(item.pixelSize) * frame.scale;
        // The same fraction picks the point in the row and the point of the text that lands on it.
        // With align 0.5, a row at x 100 and 200 wide puts the text's middle at 200, so a small
        // difference between measured and drawn width is shared by both sides.
        d.at = {row.x + row.width * item.align, row.y + row.height / 2};
        d.anchor = {item.align, 0.5f};
        d.align = item.align;
        d.color = item.color;
        canvas.text(d);
    }
}

void immediateGui(Engine& engine, Canvas2D& canvas, const ScreenFrame& frame) {
    const auto* gui = engine.findRoom<engine::ImmediateGui>();
    if (!gui) return;
    for (const auto& item : gui->items()) {
        const Rect r{item.rect.x * frame.scale, item.rect.y * frame.scale,
                     item.rect.width * frame.scale, item.rect.height * frame.scale};
        TextDraw d;
        d.text = item.text;
        // The text shrinks to fit a low item: at scale 1 a height of 10 gives 8 pixels, and from
        // 16.25 up it stays at 13.
        d.pixelHeight = std::min(13 * frame.scale, r.height * 0.8f);
        d.color = item.color;
        if (item.kind == engine::ImmediateGui::Item::Kind::Button) {
            canvas.fillRect(r, item.pressed ? Color{0.35f, 0.35f, 0.4f, 0.9f}
                                            : Color{0.15f, 0.15f, 0.18f, 0.8f});
            d.at = {r.x + r.width / 2, r.y + r.height / 2};
        } else {
            // A label hangs from its top left corner, while a button's text is placed at the
            // button's centre.
            d.at = {r.x, r.y};
            d.anchor = {0, 0};
            d.align = 0;
        }
        canvas.text(d);
    }
}

}  // namespace

void InterfaceRenderer::draw(Engine& engine, Canvas2D& canvas, const ScreenFrame& frame) {
    immediateGui(engine, canvas, frame);
    const auto* ui = engine.findRoom<engine::UISystem>();
    if (!ui) return;
    for (const UIDrawItem& item : ui->drawList()) {
        if (item.color.a <= 0) continue;
        const bool clipped = item.clip.width > 0 && item.clip.height > 0;
        // The clip is set for every drawn item, even to the empty rectangle that means no
        // clipping, so that one item's clip does not carry over to the next.
        canvas.clip(clipped ? frame.fromScreen(item.clip) : Rect{});
        if (item.kind == UIDrawItem::Kind::Text)
            text(canvas, frame, item);
        else
            image(engine, canvas, frame, item, frame.fromScreen(item.rect));
    }
    canvas.clip({});
}

}  // namespace player
