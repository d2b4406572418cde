#pragma once
// Registers the service components a scene or a template may name (connectivity, the service
// adapter, both remote settings, analytics, the connectivity check) with their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerServicesComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
