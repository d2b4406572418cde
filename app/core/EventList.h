#pragma once
// An event list: handlers called in the order they were added. Adding one (connect) returns the
// connection that keeps it (engine/core/Connection.h). Handlers may add or remove handlers
// while the list is being invoked: one removed during an invoke is not called after its removal,
// one added during it is called from the next invoke on.
#include "engine/core/Signal.h"

namespace Brightfold {

template <class... Args>
using EventList = engine::Signal<Args...>;

}  // namespace Brightfold
