#pragma once
// A sprite of a sprite collection, by collection and sprite name, with a colour.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

class Sprite2D : public Renderer {
public:
    std::string collection;
    std::string spriteName;
    Color color;

    // Switches to another sprite of the collection; false (logged) when it has no such sprite.
    bool setSprite(std::string_view name);
    // The current sprite in its collection; null when either is missing.
    const SpriteDefinition* definition() const;
    // World size before the object's scale; one unit square for an unknown sprite.
    Vec2 size() const;

private:
    // The collection in this object's engine; null outside an engine.
    const SpriteCollection* spriteCollection() const;
};

}  // namespace engine
