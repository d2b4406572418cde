#pragma once
// Point queries over the 2D colliders of one engine.
//
//   if (Collider2D* hit = Physics2D::overlapPoint(engine, worldPoint)) ...
//   std::vector<Collider2D*> hits;
//   int n = Physics2D::overlapPointNonAlloc(engine, p, hits, 10,
//                                           Layers::mask(Layers::HUDController));
//
// Only enabled colliders on active objects count, triggers included. The tests are plain
// geometry at the colliders' current transforms, so they see a move at once.
//
// Results come front-most first, the order in which presses pick their collider:
//   1. objects with a Renderer (the first on the collider's object or its parents) before
//      objects without one;
//   2. among drawn ones, the higher sorting layer (SortingLayers order), then the higher
//      sorting order;
//   3. the smaller world z of the collider's object (nearer the camera);
//   4. scene order: the object met first depth first, and on one object the earlier collider.
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Engine;

class Physics2D {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr unsigned kDefaultLayers = ~Layers::mask(2);

    // The front-most collider containing p, or null.
    static Collider2D* overlapPoint(Engine& engine, Vec2 p, unsigned layerMask = kDefaultLayers);
    // The colliders containing p, front-most first, at most maxResults. results is reused: it
    // holds exactly the hits afterwards. Returns their number.
    static int overlapPointNonAlloc(Engine& engine, Vec2 p, std::vector<Collider2D*>& results,
                                    int maxResults, unsigned layerMask = kDefaultLayers);
};

}  // namespace engine
