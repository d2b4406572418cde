#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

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
}

}  // namespace engine
