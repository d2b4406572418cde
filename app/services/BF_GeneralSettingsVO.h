#pragma once
// The maker's general remote settings document. Keys the document does not carry keep their
// defaults; a document whose known keys hold the wrong type is refused as a whole.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Brightfold {

class BF_GeneralSettingsVO {
public:
    // Whether the promotion button may appear.
    bool crosspromo_enabled = true;

    // All defaults (logged) for an empty text or one that is not a usable document.
    static BF_GeneralSettingsVO CreateSettingsVOFromJson(std::string_view json);
    // The reason a parsed document cannot fill the object; empty when it can.
    static std::string Check(const nlohmann::json& document);
    std::string ToString() const;
};

}  // namespace Brightfold
