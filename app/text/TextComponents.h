#pragma once
// Registers the text folder's components (localized texts and labels) with their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerTextComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
