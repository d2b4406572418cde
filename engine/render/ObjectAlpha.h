#pragma once
// The alpha an object draws with: that of the colours of its own sprites, text meshes and
// interface graphics (its children keep theirs).
#include <optional>

namespace engine {

class GameObject;

// The first colour's alpha; none when the object draws nothing with a colour.
std::optional<float> alphaOf(const GameObject& object);
void setAlpha(GameObject& object, float alpha);

}  // namespace engine
