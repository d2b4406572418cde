/*
 * Forwards point queries to the engine's physics world; an engine without one gives no hits.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D* Physics2D::overlapPoint(Engine& engine, Vec2 p, unsigned layerMask) {
    std::vector<Collider2D*> hits;
    return overlapPointNonAlloc(engine, p, hits, 1, layerMask) > 0 ? hits.front() : nullptr;
}

int Physics2D::overlapPointNonAlloc(Engine& engine, Vec2 p, std::vector<Collider2D*>& results,
                                    int maxResults, unsigned layerMask) {
    // Without a world nothing further down would empty results, and old hits would remain.
    results.clear();
    PhysicsWorld* world = engine.findRoom<PhysicsWorld>();
    return world ? world->overlapPoint(p, results, maxResults, layerMask) : 0;
}

}  // namespace engine
