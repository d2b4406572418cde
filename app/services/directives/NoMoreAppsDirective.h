#pragma once
// Builds without the maker's more-apps promotion.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class NoMoreAppsDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "NO_MORE_APPS";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
