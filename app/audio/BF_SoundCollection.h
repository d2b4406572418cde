#pragma once
// The base of the sound collections: a lazily made persistent singleton of T whose clips are set
// in its template ("Singletons/<TypeName>").
#include "app/services/BrightSingletonLazy.h"

namespace Brightfold {

template <class T>
class BF_SoundCollection : public BrightSingletonLazy<T> {};

}  // namespace Brightfold
