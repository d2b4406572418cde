#pragma once
// The layout rectangle of an interface element, kept beside its object's transform. Anchors are
// fractions of the parent's rectangle; the pivot is the fraction of its own rectangle that sits
// at anchoredPosition from the anchor point; sizeDelta is what the size adds to the anchors'
// span. The transform follows: its local x and y are set from the layout on waking, every late
// update and whenever corners are read, and a move made to the transform directly is first taken
// into anchoredPosition, so tweens of either one agree. Units are interface units, y up.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    void awake() override { applyLayout(); }
    void lateUpdate() override { applyLayout(); }

    // The rect transform of the parent object; null at the top of a piece of interface.
    RectTransform* parentRect() const;
    // The parent's size; at the top, the screen (divided by the scale of a canvas on this
    // object).
    Vec2 parentSize() const;
    // This element's rectangle in its own space, relative to its pivot.
    Rect rect() const;
    // The anchors' span plus sizeDelta; on a canvas's own object, the whole screen.
    Vec2 size() const;
    // Brings the transform's local x and y to the layout (a top element keeps its transform).
    void applyLayout();
    // World corners: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners();

private:
    bool applied_ = false;
    Vec2 lastApplied_;
};

}  // namespace engine
