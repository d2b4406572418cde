/*
 * Looks up the overlay's image once when the singleton awakes and recolours it on each Draw(),
 * which does nothing without an image.
 */
#include "app/flow/UIScreenOverlay.h"

namespace Brightfold {

void UIScreenOverlay::AwakeSingleton() {
    overlayImage = gameObject().getComponentInChildren<engine::UIImage>(true);
}

void UIScreenOverlay::Draw(engine::Color color) {
    if (engine::UIImage* image = overlayImage.get()) image->color = color;
}

}  // namespace Brightfold
