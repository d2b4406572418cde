#pragma once
// The start menu's title picture in the device's language: "iPad_LOGO-TITLE_" and the language
// code in capitals from the collection "game_title", the English one for a language without
// its own. Set once when it starts; a missing sprite component or collection is left alone.
#include <string>

#include "engine/core/Component.h"

namespace Brightfold {

class StartSceneGameTitle : public engine::Component {
public:
    static constexpr const char* COLLECTION_NAME = "game_title";
    static constexpr const char* SPRITE_PREFIX = "iPad_LOGO-TITLE_";

    // The picture's name for a language code ("de" -> "iPad_LOGO-TITLE_DE").
    static std::string spriteNameFor(std::string_view languageCode);

    void start() override;
};

}  // namespace Brightfold
