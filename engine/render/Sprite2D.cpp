/*
 * Resolves the collection and sprite names through the engine's SpriteToolkit on each call and
 * caches nothing here, so a change to either name shows at the next lookup.
 */
#include "engine/render/Sprite2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteToolkit.h"

namespace engine {

const SpriteCollection* Sprite2D::spriteCollection() const {
    Engine* e = engine();
    return e ? e->room<SpriteToolkit>().collection(collection) : nullptr;
}

bool Sprite2D::setSprite(std::string_view name) {
    const SpriteCollection* c = spriteCollection();
    // Checked before the assignment, so a failed switch leaves the old sprite showing. Outside an
    // engine there is no collection, and the switch fails too.
    if (!c || !c->find(name)) {
        Log::warning(gameObject().path() + ": Sprite2D: no sprite \"" + std::string(name) +
                     "\" in collection \"" + collection + "\"");
        return false;
    }
    spriteName = std::string(name);
    return true;
}

const SpriteDefinition* Sprite2D::definition() const {
    const SpriteCollection* c = spriteCollection();
    return c ? c->find(spriteName) : nullptr;
}

Vec2 Sprite2D::size() const {
    const SpriteDefinition* d = definition();
    return d ? d->size : Vec2{1, 1};
}

}  // namespace engine
