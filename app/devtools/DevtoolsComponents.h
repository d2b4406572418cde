#pragma once
// Registers the developer tools' components (the frame-rate display, the screenshot taker) with
// their scene fields.
namespace engine {
class ComponentRegistry;
}

namespace Brightfold {
void registerDevtoolsComponents(engine::ComponentRegistry& registry);
}  // namespace Brightfold
