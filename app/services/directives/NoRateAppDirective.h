#pragma once
// Builds without the rate-the-app prompt.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class NoRateAppDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "NO_RATE_APP";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
