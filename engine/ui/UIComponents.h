#pragma once
// Registers the interface room's components (Canvas, RectTransform, LayoutGroup, UIImage, UIText)
// with their scene fields.
namespace engine {
class ComponentRegistry;
void registerUIComponents(ComponentRegistry& registry);
}  // namespace engine
