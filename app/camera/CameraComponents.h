#pragma once
// Registers the camera folder's components (zoom and pinch, the zoom's buttons, fitting to wide,
// notched and letterboxed screens, parallax) with their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerCameraComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
