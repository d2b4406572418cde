#pragma once
// Plane geometry shared by the colliders and the physics world: point-in-polygon, areas and the
// split of any simple polygon into convex pieces the simulation can take.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Twice the signed area: positive for counter-clockwise points.
float polygonArea2(const std::vector<Vec2>& points);
// Even-odd rule; points on an edge may fall either way.
bool polygonContains(const std::vector<Vec2>& points, Vec2 p);
bool polygonIsConvex(const std::vector<Vec2>& points);
// Convex pieces of at most maxVertices points each, counter-clockwise: the polygon itself when it
// is convex and small enough, else its triangles (ear clipping). Slivers thinner than minArea are
// dropped; a self-crossing outline yields what could be cut from it.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& points, int maxVertices,
                                            float minArea);

}  // namespace engine
