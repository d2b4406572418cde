#pragma once
// What a frame is drawn with: clipped filled rectangles, coloured (optionally textured)
// triangles and lines of text, in canvas pixels with the origin at the top left. The scene
// renderer speaks only this, so the same drawing serves the window, offscreen frames and tests.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace player {

struct Vertex {
    engine::Vec2 position;  // canvas pixels
    engine::Color color;
    engine::Vec2 uv;  // texture coordinates 0..1; unused without an image
};

struct TextDraw {
    std::string text;  // UTF-8, lines split at '\n'
    std::string font;  // a font name as scenes give it; the canvas picks the installed file
    float pixelHeight = 12;
    engine::Vec2 at;                  // canvas pixels
    engine::Vec2 anchor{0.5f, 0.5f};  // the fraction of the text box that sits at `at`
    float align = 0.5f;               // lines within the box: 0 left, 0.5 centred, 1 right
    float degrees = 0;                // clockwise on the canvas, about `at`
    bool mirrored = false;
    engine::Color color;
};

class Canvas2D {
public:
    virtual ~Canvas2D() = default;

    virtual engine::Vec2 size() const = 0;
    // Later drawing stays inside this rectangle; a zero-sized one lifts the clip.
    virtual void clip(const engine::Rect& rect) = 0;
    virtual void fillRect(const engine::Rect& rect, engine::Color color) = 0;
    // Triangles by index triples; with an image (a file path) the vertices' uv pick its texels
    // and their colours tint it.
    virtual void triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                           const std::string& image = {}) = 0;
    // Whether an image file can be drawn (it exists and decodes).
    virtual bool hasImage(const std::string& image) = 0;
    virtual void text(const TextDraw& text) = 0;
};

}  // namespace player
