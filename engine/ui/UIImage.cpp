/*
 * Copies an image's sprite name and sliced flag into its draw item; scale and metrics play no
 * part.
 */
#include "engine/ui/UIImage.h"

namespace engine {

void UIImage::fill(UIDrawItem& item, float, const FontMetrics&) const {
    item.kind = UIDrawItem::Kind::Image;
    item.sprite = sprite;
    item.sliced = sliced;
}

}  // namespace engine
