/*
 * Runs the five room registrations on one registry and asks it for faults only after the last, so
 * a single check covers them all and a new room belongs above it.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/UIComponents.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerSkeletonComponents(registry);
    registerUIComponents(registry);
    registry.requireNoFaults();
}

}  // namespace engine
