/*
 * Tests, measures and splits polygons held as rings, where the last point joins the first. The
 * sign of a cross product tells which way a corner turns, and the split depends on it:
 * convexPieces first passes its input through cleaned, because a left turn marks a convex corner
 * only in a counter-clockwise ring. It then returns the ring whole or clips it triangle by
 * triangle.
 */
#include "engine/physics/PolygonMath.h"

#include <algorithm>

namespace engine {

namespace {
// Positive when o, a, b turn left and zero when they lie in line: (0,0), (1,0), (0,1) give 1,
// twice the triangle's area.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Edges count as inside, so a ring point that merely touches a
// candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Without repeated neighbours, counter-clockwise.
std::vector<Vec2> cleaned(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    while (out.size() > 1 && out.front() == out.back()) out.pop_back();
    if (polygonArea2(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

float polygonArea2(const std::vector<Vec2>& points) {
    float a = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vec2 p = points[i], q = points[(i + 1) % n];
        // The unit square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1 and 0, giving 2 for an area of
        // 1.
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool polygonContains(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, n = points.size(), j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i], b = points[j];
        // The first test passes only when the edge spans p.y, so the division never meets b.y
        // equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool polygonIsConvex(const std::vector<Vec2>& points) {
    const size_t n = points.size();
    if (n < 3) return false;
    bool pos = false, neg = false;
    for (size_t i = 0; i < n; ++i) {
        const float c = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        pos = pos || c > 0;
        neg = neg || c < 0;
    }
    return !(pos && neg);
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& points, int maxVertices,
                                            float minArea) {
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> ring = cleaned(points);
    if (ring.size() < 3 || polygonArea2(ring) * 0.5f < minArea) return pieces;
    // A convex pentagon with maxVertices 4 fails here and is clipped into triangles instead.
    if (static_cast<int>(ring.size()) <= maxVertices && polygonIsConvex(ring)) {
        pieces.push_back(ring);
        return pieces;
    }
    while (ring.size() >= 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t k = 0; k < n && !blocked; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n)
                    blocked = insideTriangle(ring[k], a, b, c);
            if (blocked) continue;
            // A sliver is left out of the result but still cut from the ring, so clipping can go
            // on.
            if (cross(a, b, c) * 0.5f >= minArea) pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
        }
        if (cut) continue;
        // No ear: drop a flat corner if there is one, else the outline crosses itself.
        auto flat = std::find_if(ring.begin(), ring.end(), [&](const Vec2& v) {
            const size_t i = static_cast<size_t>(&v - ring.data());
            return cross(ring[(i + ring.size() - 1) % ring.size()], v,
                         ring[(i + 1) % ring.size()]) == 0;
        });
        if (flat == ring.end()) break;
        ring.erase(flat);
    }
    return pieces;
}

}  // namespace engine
