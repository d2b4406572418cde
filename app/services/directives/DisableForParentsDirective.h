#pragma once
// Builds without the for-parents area.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class DisableForParentsDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "NO_FOR_PARENTS";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
