/*
 * Registers the interface components under their scene names and pairs each field name with the
 * member it fills. The strings are the scene format: a member can be renamed freely, but changing
 * a string breaks scenes that use it.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {
// Adds the fields that images and text both inherit from UIGraphic. The builder is typed by the
// concrete component, hence the template.
template <class T>
void graphicFields(ComponentRegistry::Builder<T> b) {
    b.field("color", &T::color).field("raycastTarget", &T::raycastTarget);
}
}  // namespace

void registerUIComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas")
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
    // Only the layout inputs are fields. The record of the last applied position is left out, so a
    // new element starts as not yet laid out.
    registry.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("pivot", &RectTransform::pivot);
    // The padding is a RectOffset, which has a readField() of its own taking an array or an
    // object.
    registry.add<LayoutGroup>("LayoutGroup")
        .field("padding", &LayoutGroup::padding)
        .field("spacing", &LayoutGroup::spacing);
    // The inner chain is evaluated first, so the image's own fields are registered before the
    // shared ones.
    graphicFields(registry.add<UIImage>("UIImage")
                      .field("sprite", &UIImage::sprite)
                      .field("sliced", &UIImage::sliced)
                      .field("dimensions", &UIImage::dimensions));
    // The shared raycastTarget field matters here because UIText turns it off in its constructor;
    // a scene sets it to make text take presses.
    graphicFields(registry.add<UIText>("UIText")
                      .field("text", &UIText::text)
                      .field("font", &UIText::font)
                      .field("fontSize", &UIText::fontSize)
                      .field("alignment", &UIText::alignment)
                      .field("wrap", &UIText::wrap)
                      .field("lineSpacing", &UIText::lineSpacing));
}

}  // namespace engine
