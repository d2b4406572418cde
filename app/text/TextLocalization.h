#pragma once
// The texts of the loaded language. The tables are class-wide, one pair per engine; the component
// only anchors them in the scene (made on demand on an object named "Default TextLocalization").
//
//   TextLocalization::LoadLanguage(engine, LanguageCodes::getLanguage(engine));
//   TextLocalization::GetText(engine, "screen.rateapp.message",
//                             {TextLocalization::GetText(engine, "app.title")});
//
// A missing key shows the key; a key the loaded language lacks falls back to English.
#include <string>
#include <string_view>
#include <vector>

#include "app/text/LocalizationParser.h"
#include "engine/core/Component.h"

namespace Brightfold {

class TextLocalization : public engine::Component {
public:
    using Table = LocalizationParser::Table;

    static constexpr const char* DEFAULT_LANGUAGE = "English";
    static constexpr const char* RESOURCE_FOLDER = "Localization/";
    static constexpr const char* INSTANCE_NAME = "Default TextLocalization";

    // Loads the language's table (a missing file keeps the table loaded before) and, for any
    // language but English, the English table as fallback. Always true.
    static bool LoadLanguage(engine::Engine& engine, std::string_view languageName);
    // The device language's table, unless a table is loaded already (for what may start before
    // any label has loaded one).
    static void LoadDeviceLanguageIfNone(engine::Engine& engine);
    // The text for key with %1..%9 replaced by the replacements, when any are given.
    static std::string GetText(engine::Engine& engine, std::string_view key,
                               const std::vector<std::string>& replacements = {});
    static bool isDefaultLanguage(std::string_view name) { return name == DEFAULT_LANGUAGE; }

    // The anchoring component: Instance(engine) as it is (may be null), GetInstance(engine) made
    // on demand.
    static TextLocalization* Instance(engine::Engine& engine);
    static TextLocalization* GetInstance(engine::Engine& engine);

    // Each %1..%9 replaced by that replacement, or by nothing beyond the last one. One pass: a
    // placeholder inside a replacement stays as it is.
    static std::string applyReplacements(std::string_view text,
                                         const std::vector<std::string>& replacements);

    // The loaded tables; null before any language (or default table) was loaded.
    static const Table* textTable(engine::Engine& engine);
    static const Table* textTableDefault(engine::Engine& engine);
};

}  // namespace Brightfold
