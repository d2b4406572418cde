#pragma once
// Builds that write stored settings at every change.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class SaveStoredSettingsInstantlyDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "SAVE_STORED_SETTINGS_INSTANTLY";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
