/*
 * Reads the child-protection document from JSON text and prints the settings for the log.
 * Checking, filling and printing all walk the kFields table, so a new setting needs an entry there
 * besides its member. No member is written until the whole document has passed Check.
 */
#include "app/services/BF_ChildProtectionSettingsVO.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/services/BF_RemoteSettingsLoader.h"
#include "engine/core/Log.h"

namespace Brightfold {

namespace {

using Field = std::pair<const char*, std::string BF_ChildProtectionSettingsVO::*>;
// In document order; the log form follows it.
constexpr std::array<Field, 11> kFields{{
    {"others", &BF_ChildProtectionSettingsVO::others},
    {"ma", &BF_ChildProtectionSettingsVO::ma},
    {"tw", &BF_ChildProtectionSettingsVO::tw},
    {"fb", &BF_ChildProtectionSettingsVO::fb},
    {"em", &BF_ChildProtectionSettingsVO::em},
    {"promo", &BF_ChildProtectionSettingsVO::promo},
    {"rev", &BF_ChildProtectionSettingsVO::rev},
    {"pc", &BF_ChildProtectionSettingsVO::pc},
    {"feedback", &BF_ChildProtectionSettingsVO::feedback},
    {"parental_gate_version", &BF_ChildProtectionSettingsVO::parental_gate_version},
    {"rate_app_enabled", &BF_ChildProtectionSettingsVO::rate_app_enabled},
}};

}  // namespace

// Returns the reason for refusal, or an empty text when the document is usable. Missing and
// unknown keys pass; {"ma": 1} gives "ma is not a text", and a JSON null is refused likewise.
std::string BF_ChildProtectionSettingsVO::Check(const nlohmann::json& doc) {
    if (!doc.is_object()) return "not a JSON object";
    for (const auto& [key, member] : kFields) {
        auto it = doc.find(key);
        if (it != doc.end() && !it->is_string()) return std::string(key) + " is not a text";
    }
    return {};
}

BF_ChildProtectionSettingsVO BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(
    std::string_view json) {
    BF_ChildProtectionSettingsVO vo;
    nlohmann::json doc;
    std::string why;
    // Check runs only if parsing succeeded, so why holds the reason of whichever step failed.
    if (!BF_RemoteSettingsLoader::ParseDocument(json, doc, why) || !(why = Check(doc)).empty()) {
        engine::Log::error("Child protection settings are unusable (" + why +
                           "); using the defaults");
        return vo;
    }
    // get<std::string>() throws on other types; Check has already ruled those out.
    for (const auto& [key, member] : kFields)
        if (auto it = doc.find(key); it != doc.end()) vo.*member = it->get<std::string>();
    return vo;
}

std::string BF_ChildProtectionSettingsVO::ToString() const {
    std::string out = "ChildProtectionSettings {\n";
    for (const auto& [key, member] : kFields) {
        // This field is labelled "other" in the log, while its JSON key is "others".
        const bool first = member == &BF_ChildProtectionSettingsVO::others;
        out += (first ? std::string("other") : std::string(key)) + " = " + this->*member + "\n";
    }
    return out + "}";
}

}  // namespace Brightfold
