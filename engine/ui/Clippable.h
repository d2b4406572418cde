#pragma once
// An interface element that a clipper above it can cull: it is culled when the clip rectangle
// is not valid or does not overlap its own rectangle, both in the space of its nearest canvas.
// The player skips culled elements and scissors the rest to clipRect().
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class Clippable : public Component {
public:
    void cull(Rect clipRect, bool validRect);
    bool culled() const { return culled_; }
    const Rect& clipRect() const { return clipRect_; }
    // Its rectangle in the nearest canvas's space: from its rect transform's world corners, or
    // the point where it stands when it has none.
    Rect canvasRect() const;

    // Whether two rectangles share some area (touching edges do not count).
    static bool overlaps(const Rect& a, const Rect& b);
    // A rectangle of world corners 0 and 2 in a canvas's space; empty without a canvas.
    static Rect canvasRectOf(const Vec3& corner0, const Vec3& corner2, const Canvas* canvas);

private:
    bool culled_ = false;
    Rect clipRect_;
};

}  // namespace engine
