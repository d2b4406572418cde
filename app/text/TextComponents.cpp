/*
 * Enters two component classes in the engine's registry by name; the label also exposes its row
 * width and letter limits, under their exact member spellings.
 */
#include "app/text/TextComponents.h"

#include "app/text/TextLabelLocalization.h"
#include "app/text/TextLocalization.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerTextComponents(engine::ComponentRegistry& r) {
    r.add<TextLocalization>("TextLocalization");
    r.add<TextLabelLocalization>("TextLabelLocalization")
        .field("lebelLenght", &TextLabelLocalization::lebelLenght)
        .field("maxLettersPerRow", &TextLabelLocalization::maxLettersPerRow);
}

}  // namespace Brightfold
