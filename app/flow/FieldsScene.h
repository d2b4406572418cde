#pragma once
// Marks the scene it sits in as "FieldsScene"; no fields and no behaviour.
#include "engine/core/Component.h"

namespace Brightfold {

class FieldsScene : public engine::Component {};

}  // namespace Brightfold
