#pragma once
// Builds with an exit button in the game scenes.
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class EnableGameExitButtonDirective final : public BF_AbsCompilerDirective {
public:
    static constexpr std::string_view kID = "ENABLE_GAME_EXIT_BUTTON";
    std::string_view ID() const override { return kID; }
};

}  // namespace Brightfold
