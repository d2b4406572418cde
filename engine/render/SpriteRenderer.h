#pragma once
// A picture drawn in the world. `sprite` names the art: "<collection>/<sprite>" for a sprite of
// a sprite collection, anything else is an image resource path. The player draws the art, or a
// labelled card of the right size when there is none.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 size;  // world units; zero: the sprite's own size

    // The size it draws at: `size` when set, else the collection sprite's, else one unit square.
    Vec2 drawSize() const;
};

}  // namespace engine
