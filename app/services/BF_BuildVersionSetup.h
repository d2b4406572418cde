#pragma once
// The record of one build: an identifier suffix, the IDs of the switches it was built with, and
// free notes. current() describes the running build; its switches are fixed at compile time.
#include <string>
#include <string_view>
#include <vector>

#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

class BF_BuildVersionSetup {
public:
    std::string IdentifierSuffix;
    std::vector<std::string> SavedDirectives;
    std::string AdditionalNotes;

    void Init(std::string identifierSuffix, const std::vector<std::string>& savedDirectives,
              std::string additionalNotes);

    bool IsOn(std::string_view directiveId) const;
    bool IsOn(const BF_AbsCompilerDirective& directive) const { return IsOn(directive.ID()); }

    // The running build: each directive whose ID is defined as a macro when this file's source
    // is compiled (e.g. -DBF_DEBUG) is on; by default none is.
    static const BF_BuildVersionSetup& current();
};

}  // namespace Brightfold
