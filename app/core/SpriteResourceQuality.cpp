/*
 * Picks one of two resource paths by device resolution and hands it to the SpriteRenderer on the
 * same object.
 */
#include "app/core/SpriteResourceQuality.h"

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace Brightfold {

std::string SpriteResourceQuality::SDSprite() const {
    std::string sd = HdSprite;
    // The search restarts after each erase, so pieces that join into a new "-hd" go too: "a-h-hdd"
    // becomes "a-hd", then "a".
    for (size_t at; (at = sd.find("-hd")) != std::string::npos;) sd.erase(at, 3);
    return sd;
}

void SpriteResourceQuality::Refresh() {
    if (HdSprite.empty()) return;
    auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
    engine::Engine* e = engine();
    if (!renderer || !e) return;
    const std::string path = CommonUtils::isHighResolutionDevice(*e) ? HdSprite : SDSprite();
    const bool exists = e->resources().locate(path) || e->resources().locate(path + ".png");
    // A path found neither as written nor with ".png" clears the sprite.
    renderer->sprite = exists ? path : std::string();
}

}  // namespace Brightfold
