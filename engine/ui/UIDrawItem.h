#pragma once
// One thing the interface draws this frame, resolved for the player: where (screen pixels,
// origin at the bottom left), clipped to what, in which colour and alpha, and either a picture
// or text already laid out in rows. UISystem.h gives the order.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct UITextLine {
    std::string text;
    Rect rect;  // the row's own width, placed by the text's alignment; one line height tall
};

struct UIDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Ref<GameObject> object;
    Rect rect;
    Rect clip;  // zero size: not clipped
    Color color;
    bool raycastTarget = false;
    // Images.
    std::string sprite;
    bool sliced = false;
    // Text.
    std::string font;
    int pixelSize = 0;
    float align = 0;  // where each row's text sits across its row: 0 left, 0.5 centre, 1 right
    std::vector<UITextLine> lines;
};

}  // namespace engine
