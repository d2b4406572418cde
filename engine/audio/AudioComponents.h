#pragma once
// Registers the audio room's components ("AudioSource") with their scene fields.
namespace engine {
class ComponentRegistry;
void registerAudioComponents(ComponentRegistry& registry);
}  // namespace engine
