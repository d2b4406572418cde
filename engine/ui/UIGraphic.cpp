/*
 * Builds one draw item from a graphic: the shared parts first, then the kind's own through fill(),
 * which comes last because text layout reads item.rect.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UIDrawItem UIGraphic::drawItem(const Canvas& canvas, const FontMetrics& metrics) const {
    UIDrawItem item;
    item.object = Ref<GameObject>(gameObject());
    item.rect = canvas.toScreen(canvasRect());
    // Without an area, item.clip keeps its zero size and the item counts as unclipped.
    if (clipRect().width > 0 && clipRect().height > 0) item.clip = canvas.toScreen(clipRect());
    item.color = color;
    item.raycastTarget = raycastTarget;
    fill(item, canvas.scale(), metrics);
    return item;
}

}  // namespace engine
