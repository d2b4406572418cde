/*
 * Loads localization files into two tables kept per engine and turns keys into texts. LoadLanguage
 * fills the main table with the asked language and, unless that is the default one, the fallback
 * with the default language. GetText tries the main table, then the fallback, and ends with the
 * key itself; replacements go in last. The methods that take an engine share its State, so a load
 * changes what later lookups return.
 */
#include "app/text/TextLocalization.h"

#include <optional>

#include "app/text/LanguageCodes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace Brightfold {

namespace {

// The class-wide tables of one engine.
struct State {
    // Unset, as opposed to empty, means no language is loaded; LoadDeviceLanguageIfNone relies on
    // the difference.
    std::optional<TextLocalization::Table> table;
    std::optional<TextLocalization::Table> fallback;
    engine::Ref<TextLocalization> instance;
};

State& state(engine::Engine& engine) { return engine.room<State>(); }

// Refills table from the language's file; false (table untouched) when there is none.
bool fillFrom(engine::Engine& engine, std::optional<TextLocalization::Table>& table,
              std::string_view language) {
    const std::string path = TextLocalization::RESOURCE_FOLDER + std::string(language);
    const auto text = engine.resources().text(path);
    if (!text) return false;
    if (!table) table.emplace();
    // Needed because fill keeps a key's first text, so old entries would win over the new file's.
    table->clear();
    LocalizationParser::fill(*table, *text, path);
    return true;
}

void missingDefault() {
    engine::Log::error(std::string("the default localization ") +
                       TextLocalization::RESOURCE_FOLDER + TextLocalization::DEFAULT_LANGUAGE +
                       " is missing");
}

}  // namespace

bool TextLocalization::LoadLanguage(engine::Engine& engine, std::string_view languageName) {
    State& s = state(engine);
    GetInstance(engine);
    engine::Log::info("Load language: " + std::string(languageName));
    // An empty name unloads the main table, which leaves lookups to the fallback.
    if (languageName.empty()) s.table.reset();
    if (!languageName.empty() && !fillFrom(engine, s.table, languageName)) {
        if (isDefaultLanguage(languageName)) {
            missingDefault();
        } else {
            engine::Log::warning(std::string(RESOURCE_FOLDER) + std::string(languageName) +
                                 " not found; the texts loaded before stay");
        }
    }
    if (isDefaultLanguage(languageName)) return true;
    if (!fillFrom(engine, s.fallback, DEFAULT_LANGUAGE)) {
        // The fallback is left present but empty, dropping default texts loaded earlier.
        if (!s.fallback) s.fallback.emplace();
        s.fallback->clear();
        missingDefault();
    }
    return true;
}

std::string TextLocalization::GetText(engine::Engine& engine, std::string_view key,
                                      const std::vector<std::string>& replacements) {
    if (key.empty()) return {};
    const State& s = state(engine);
    const std::string k(key);
    std::string text = k;
    // A key that is present with an empty text shows the key itself; the fallback is asked when
    // the key is absent or no main table is loaded.
    if (s.table && s.table->contains(k)) {
        const std::string& t = s.table->at(k);
        if (!t.empty()) text = t;
    } else if (s.fallback) {
        const auto it = s.fallback->find(k);
        if (it != s.fallback->end() && !it->second.empty()) text = it->second;
    }
    // Without replacements, placeholders stay in the text as written.
    if (replacements.empty()) return text;
    return applyReplacements(text, replacements);
}

std::string TextLocalization::applyReplacements(std::string_view text,
                                                const std::vector<std::string>& replacements) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        if (!placeholder) {
            out.push_back(text[i]);
            continue;
        }
        // "%1" maps to index 0. "%1 of %3" with the single replacement "4" gives "4 of ", and
        // "%10" is "%1" followed by a 0. Inserted text is not scanned again.
        const auto n = static_cast<size_t>(text[i + 1] - '1');
        if (n < replacements.size()) out += replacements[n];
        ++i;
    }
    return out;
}

TextLocalization* TextLocalization::Instance(engine::Engine& engine) {
    return state(engine).instance.get();
}

TextLocalization* TextLocalization::GetInstance(engine::Engine& engine) {
    State& s = state(engine);
    if (TextLocalization* inst = s.instance.get()) return inst;
    s.instance = &engine.createObject(INSTANCE_NAME).addComponent<TextLocalization>();
    return s.instance.get();
}

void TextLocalization::LoadDeviceLanguageIfNone(engine::Engine& engine) {
    // If the language's file is missing the table stays unset, so the next call tries again.
    if (!textTable(engine)) LoadLanguage(engine, LanguageCodes::getLanguage(engine));
}

const TextLocalization::Table* TextLocalization::textTable(engine::Engine& engine) {
    const State& s = state(engine);
    // The pointer leads into State: a later load refills the same table in place, and an empty
    // language name removes it.
    return s.table ? &*s.table : nullptr;
}

const TextLocalization::Table* TextLocalization::textTableDefault(engine::Engine& engine) {
    const State& s = state(engine);
    return s.fallback ? &*s.fallback : nullptr;
}

}  // namespace Brightfold
