#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D* Physics2D::overlapPoint(Vec2 p, unsigned layerMask) {
    std::vector<Collider2D*> hits;
    return overlapPointNonAlloc(p, hits, 1, layerMask) > 0 ? hits.front() : nullptr;
}

int Physics2D::overlapPointNonAlloc(Vec2 p, std::vector<Collider2D*>& results, int maxResults,
                                    unsigned layerMask) {
    results.clear();
    Engine* e = Engine::current();
    PhysicsWorld* world = e ? e->findRoom<PhysicsWorld>() : nullptr;
    return world ? world->overlapPoint(p, results, maxResults, layerMask) : 0;
}

}  // namespace engine
