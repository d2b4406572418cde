/*
 * Remembers the skeleton's colour, then tints it with a random list entry; setNewColor() later
 * applies an entry by index.
 */
#include "app/core/RandomColor.h"

#include "app/core/SkeletonPlusExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Brightfold {

void RandomColor::start() {
    skel = gameObject().getComponent<engine::SkeletonAnimation>();
    // Read before the early return, so -1 has a colour to restore even when the list is empty.
    initialTint = SkeletonPlusExtensions::GetColor(skel.get());
    engine::Engine* e = engine();
    if (tints.empty() || !e) return;
    const int pick = e->random().range(0, static_cast<int>(tints.size()));
    SkeletonPlusExtensions::SetColor(skel.get(), tints[static_cast<size_t>(pick)]);
}

// An index outside the list leaves the colour alone.
void RandomColor::setNewColor(int index) {
    if (index == -1) {
        SkeletonPlusExtensions::SetColor(skel.get(), initialTint);
    } else if (index >= 0 && index < static_cast<int>(tints.size())) {
        SkeletonPlusExtensions::SetColor(skel.get(), tints[static_cast<size_t>(index)]);
    }
}

}  // namespace Brightfold
