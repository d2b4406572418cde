/*
 * Turns the settings text into a value object that starts with the defaults; the text must parse
 * and pass Check before a field is touched, so a refused document changes nothing.
 */
#include "app/services/BF_GeneralSettingsVO.h"

#include <nlohmann/json.hpp>

#include "app/services/BF_RemoteSettingsLoader.h"
#include "engine/core/Log.h"

namespace Brightfold {

std::string BF_GeneralSettingsVO::Check(const nlohmann::json& doc) {
    if (!doc.is_object()) return "not a JSON object";
    auto it = doc.find("crosspromo_enabled");
    // A missing key passes and keeps its default, but a key that is present must be a real
    // boolean: 1, "true" or null is refused, so the value() call in CreateSettingsVOFromJson
    // cannot throw on the type.
    if (it != doc.end() && !it->is_boolean()) return "crosspromo_enabled is not true or false";
    return {};
}

BF_GeneralSettingsVO BF_GeneralSettingsVO::CreateSettingsVOFromJson(std::string_view json) {
    BF_GeneralSettingsVO vo;
    if (json.empty()) {
        engine::Log::error("General Settings Json is null or empty");
        return vo;
    }
    nlohmann::json doc;
    std::string why;
    if (!BF_RemoteSettingsLoader::ParseDocument(json, doc, why) || !(why = Check(doc)).empty()) {
        engine::Log::error("General Settings Json is unusable (" + why + "); using the defaults");
        return vo;
    }
    vo.crosspromo_enabled = doc.value("crosspromo_enabled", vo.crosspromo_enabled);
    return vo;
}

std::string BF_GeneralSettingsVO::ToString() const {
    return std::string("GeneralRemoteSettings {\n") +
           "crosspromo_enabled = " + (crosspromo_enabled ? "True" : "False") + "\n}";
}

}  // namespace Brightfold
