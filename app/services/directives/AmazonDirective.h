#pragma once
// Builds for the alternative Android app store.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class AmazonDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "AMAZON_ENABLED";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
