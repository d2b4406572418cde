/*
 * Chooses the loading screen's look once, as it awakes, from the stored next scene, which
 * therefore has to be written before this screen loads.
 */
#include "app/flow/loadNext.h"

#include "app/audio/StoredKeys.h"
#include "app/text/TextLocalization.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIText.h"

namespace Brightfold {

void loadNext::awake() {
    engine::Engine& e = *engine();
    const bool toStartMenu =
        e.settings().getString(StoredKeys::NEXT_LEVEL) == StoredKeys::START_SCENE;
    if (engine::GameObject* label = e.find(LABEL_PATH))
        if (engine::UIText* text = label->getComponent<engine::UIText>())
            text->text =
                toStartMenu ? std::string() : TextLocalization::GetText(*engine(), LABEL_KEY);
    // Handled apart from the label, so the animation is switched even when no label is found.
    if (engine::GameObject* animation = loadingAnimationObject.get())
        animation->setActive(!toStartMenu);
}

}  // namespace Brightfold
