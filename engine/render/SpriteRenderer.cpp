#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteToolkit.h"

namespace engine {

Vec2 SpriteRenderer::drawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    const size_t slash = sprite.find('/');
    if (slash != std::string::npos) {
        // Only a collection that exists is asked: an image path is not a collection name.
        const std::string_view ref(sprite);
        Engine* e = engine();
        SpriteToolkit* toolkit = e ? &e->room<SpriteToolkit>() : nullptr;
        if (const SpriteCollection* c =
                toolkit ? toolkit->collectionIfPresent(ref.substr(0, slash)) : nullptr)
            if (const SpriteDefinition* d = c->find(ref.substr(slash + 1))) return d->size;
    }
    return {1, 1};
}

}  // namespace engine
