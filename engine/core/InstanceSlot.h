#pragma once
// The one instance of a component type that an engine keeps (a service, a scene's controller):
//
//   engine::Ref<CameraZoom>& held = engine.room<engine::InstanceSlot<CameraZoom>>().instance;
//
// Each type is a room of its own, so every engine has its own slot and two engines share none;
// the slot is a weak reference, so a destroyed instance reads as none.
#include "engine/core/Ref.h"

namespace engine {

template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

}  // namespace engine
