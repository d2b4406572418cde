/*
 * Builds a picture name from the device's language code, checks that the collection has it, and
 * shows either that picture or the English one.
 */
#include "app/flow/StartSceneGameTitle.h"

#include <cctype>

#include "app/text/LanguageCodes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteToolkit.h"

namespace Brightfold {

std::string StartSceneGameTitle::spriteNameFor(std::string_view languageCode) {
    std::string name = SPRITE_PREFIX;
    // std::toupper is undefined for most negative values, which a plain char can hold, hence the
    // cast to unsigned char first.
    for (char c : languageCode)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void StartSceneGameTitle::start() {
    auto* sprite = gameObject().getComponent<engine::Sprite2D>();
    const engine::SpriteCollection* titles =
        engine()->room<engine::SpriteToolkit>().collection(COLLECTION_NAME);
    if (!sprite || !titles) return;
    std::string name = spriteNameFor(LanguageCodes::getLanguageCode(*engine()));
    if (!titles->find(name)) name = spriteNameFor("en");
    sprite->collection = COLLECTION_NAME;
    sprite->setSprite(name);
}

}  // namespace Brightfold
