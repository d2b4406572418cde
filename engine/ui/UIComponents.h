#pragma once
// Registers the interface room's components (Canvas, RectTransform, LayoutGroup, UIImage) with
// their scene fields.
namespace engine {
class ComponentRegistry;
void registerUIComponents(ComponentRegistry& registry);
}  // namespace engine
