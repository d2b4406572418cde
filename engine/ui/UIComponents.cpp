#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

void registerUIComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas")
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("sortingOrder", &Canvas::sortingOrder);
    registry.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("pivot", &RectTransform::pivot);
    registry.add<LayoutGroup>("LayoutGroup")
        .field("padding", &LayoutGroup::padding)
        .field("spacing", &LayoutGroup::spacing);
    registry.add<UIImage>("UIImage")
        .field("sprite", &UIImage::sprite)
        .field("color", &UIImage::color)
        .field("sliced", &UIImage::sliced)
        .field("dimensions", &UIImage::dimensions);
    registry.add<UIText>("UIText")
        .field("text", &UIText::text)
        .field("font", &UIText::font)
        .field("fontSize", &UIText::fontSize)
        .field("color", &UIText::color);
}

}  // namespace engine
