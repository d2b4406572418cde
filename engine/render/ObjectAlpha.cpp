/*
 * Reads and writes opacity through one list of pointers to the colours of an object's own
 * components, so the getter and the setter cover the same set.
 */
#include "engine/render/ObjectAlpha.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

namespace {
std::vector<Color*> coloursOf(const GameObject& o) {
    std::vector<Color*> colours;
    for (auto* c : o.getComponents<SpriteRenderer>()) colours.push_back(&c->color);
    for (auto* c : o.getComponents<Sprite2D>()) colours.push_back(&c->color);
    for (auto* c : o.getComponents<TextMesh>()) colours.push_back(&c->color);
    for (auto* c : o.getComponents<UIGraphic>()) colours.push_back(&c->color);
    return colours;
}
}  // namespace

std::optional<float> alphaOf(const GameObject& object) {
    const auto colours = coloursOf(object);
    if (colours.empty()) return std::nullopt;
    // The list starts with the SpriteRenderers, so one at 0.5 beside a TextMesh at 1 gives 0.5.
    return colours.front()->a;
}

void setAlpha(GameObject& object, float alpha) {
    for (Color* c : coloursOf(object)) c->a = alpha;
}

}  // namespace engine
