#pragma once
// Registers the audio folder's components (the persistent music object) with their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerSoundComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
