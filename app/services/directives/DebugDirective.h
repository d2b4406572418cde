#pragma once
// Builds with the app's debug aids.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class DebugDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "BF_DEBUG";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
