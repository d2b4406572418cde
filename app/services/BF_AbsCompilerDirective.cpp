/*
 * Defines the switch base class's virtual destructor, defaulted, in one place.
 */
#include "app/services/BF_AbsCompilerDirective.h"

namespace Brightfold {

BF_AbsCompilerDirective::~BF_AbsCompilerDirective() = default;

}  // namespace Brightfold
