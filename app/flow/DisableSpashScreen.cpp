/*
 * Destroys the whole game object it sits on, not just this component.
 */
#include "app/flow/DisableSpashScreen.h"

#include "engine/core/Engine.h"

namespace Brightfold {

void DisableSpashScreen::awake() { engine()->destroy(gameObject()); }

}  // namespace Brightfold
