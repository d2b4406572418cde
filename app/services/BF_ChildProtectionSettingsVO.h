#pragma once
// The maker's child-protection document: one switch per grown-up area ("no" switches that
// area's gate off; anything else keeps it) and the kind of question the gate asks. All fields
// are texts; keys the document does not carry keep their defaults, and a document whose known
// keys hold anything but texts is refused as a whole.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Brightfold {

class BF_ChildProtectionSettingsVO {
public:
    std::string others = "yes";
    std::string ma = "yes";
    std::string tw = "yes";
    std::string fb = "yes";
    std::string em = "yes";
    std::string promo = "yes";
    std::string rev = "yes";
    std::string pc = "yes";
    std::string feedback = "yes";
    // "multi" (multiplication), "birth" (year of birth), anything else (addition).
    std::string parental_gate_version = "birth";
    // Carried and logged; the app does not read it.
    std::string rate_app_enabled = "no";

    // All defaults (logged) for a text that is not a usable document.
    static BF_ChildProtectionSettingsVO CreateSettingsVOFromJson(std::string_view json);
    static std::string Check(const nlohmann::json& document);
    std::string ToString() const;
};

}  // namespace Brightfold
