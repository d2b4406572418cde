/*
 * Cuts outlines with convexPieces() and checks the result by its properties rather than by exact
 * corners. The pieces must be convex, hold at most eight corners and add up to the area of the
 * outline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PolygonMath.h"

using namespace engine;

namespace {

// polygonArea2() gives twice the area, hence the half. For the L the pieces must sum to 2 * 1 + 1
// * 1 = 3; a gap would lower the sum and an overlap raise it.
float area(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (const auto& p : pieces) a += polygonArea2(p) * 0.5f;
    return a;
}

TEST(PolygonMath, PiecesAreConvexAndCoverTheOutline) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        size_t pieces;
        float area;
    } cases[] = {
        {"a convex square stays whole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise is fine", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1, 1},
        {"an L is cut", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
        {"repeats and flat corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 4},
        {"more corners than one piece takes",
         {{0, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}},
         7,
         10},
        {"a line has no pieces", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pieces = convexPieces(c.points, 8, 1e-4f);
        // Where an outline is cut, the expected count is that of a full split into triangles,
        // corners minus two: 6 - 2 = 4 for the L and 9 - 2 = 7 for the nine corners.
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        EXPECT_NEAR(area(pieces), c.area, 1e-4f) << c.what;
        for (const auto& p : pieces) {
            EXPECT_TRUE(polygonIsConvex(p)) << c.what;
            EXPECT_LE(p.size(), 8u) << c.what;
            // A piece without area adds nothing to the sum above, so it has to be caught here.
            EXPECT_GT(polygonArea2(p), 0) << c.what;
        }
    }
}

}  // namespace
