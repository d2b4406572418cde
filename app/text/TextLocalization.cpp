#include "app/text/TextLocalization.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace Brightfold {

namespace {

struct State {
    std::optional<TextLocalization::Table> table;
    std::optional<TextLocalization::Table> fallback;
    engine::Ref<TextLocalization> instance;
};

State& state() {
    static State s;
    return s;
}

std::optional<std::string> readResource(const std::string& path) {
    engine::Engine* e = engine::Engine::current();
    if (!e) return std::nullopt;
    return e->resources().text(path);
}

// Refills table from the language's file; false (table untouched) when there is none.
bool fillFrom(std::optional<TextLocalization::Table>& table, std::string_view language) {
    const std::string path = TextLocalization::RESOURCE_FOLDER + std::string(language);
    const auto text = readResource(path);
    if (!text) return false;
    if (!table) table.emplace();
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

bool TextLocalization::LoadLanguage(std::string_view languageName) {
    State& s = state();
    GetInstance();
    engine::Log::info("Load language: " + std::string(languageName));
    if (languageName.empty()) s.table.reset();
    if (!languageName.empty() && !fillFrom(s.table, languageName)) {
        if (isDefaultLanguage(languageName)) {
            missingDefault();
        } else {
            engine::Log::warning(std::string(RESOURCE_FOLDER) + std::string(languageName) +
                                 " not found; the texts loaded before stay");
        }
    }
    if (isDefaultLanguage(languageName)) return true;
    if (!fillFrom(s.fallback, DEFAULT_LANGUAGE)) {
        if (!s.fallback) s.fallback.emplace();
        s.fallback->clear();
        missingDefault();
    }
    return true;
}

std::string TextLocalization::GetText(std::string_view key,
                                      const std::vector<std::string>& replacements) {
    if (key.empty()) return {};
    const State& s = state();
    const std::string k(key);
    std::string text = k;
    if (s.table && s.table->contains(k)) {
        const std::string& t = s.table->at(k);
        if (!t.empty()) text = t;
    } else if (s.fallback) {
        const auto it = s.fallback->find(k);
        if (it != s.fallback->end() && !it->second.empty()) text = it->second;
    }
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
        const auto n = static_cast<size_t>(text[i + 1] - '1');
        if (n < replacements.size()) out += replacements[n];
        ++i;
    }
    return out;
}

TextLocalization* TextLocalization::Instance() { return state().instance.get(); }

TextLocalization* TextLocalization::GetInstance() {
    State& s = state();
    if (TextLocalization* inst = s.instance.get()) return inst;
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    s.instance = &e->createObject(INSTANCE_NAME).addComponent<TextLocalization>();
    return s.instance.get();
}

const TextLocalization::Table* TextLocalization::textTable() {
    return state().table ? &*state().table : nullptr;
}

const TextLocalization::Table* TextLocalization::textTableDefault() {
    return state().fallback ? &*state().fallback : nullptr;
}

void TextLocalization::reset() {
    state().table.reset();
    state().fallback.reset();
}

}  // namespace Brightfold
