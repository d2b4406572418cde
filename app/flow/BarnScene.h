#pragma once
// Marks the scene it sits in as "BarnScene"; no fields and no behaviour.
#include "engine/core/Component.h"

namespace Brightfold {

class BarnScene : public engine::Component {};

}  // namespace Brightfold
