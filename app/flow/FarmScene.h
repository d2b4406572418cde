#pragma once
// Marks the scene it sits in as "FarmScene"; no fields and no behaviour.
#include "engine/core/Component.h"

namespace Brightfold {

class FarmScene : public engine::Component {};

}  // namespace Brightfold
