/*
 * Ties the audio classes to the names scenes and templates use for them, and each settable field
 * to its member. It runs as one step of registerAppComponents, which checks for faults once all
 * folders have registered.
 */
#include "app/audio/SoundComponents.h"

#include "app/audio/BF_SoundCollectionGeneral.h"
#include "app/audio/BF_SoundManager.h"
#include "app/audio/GameMusic.h"
#include "app/audio/GameMusicScene.h"
#include "app/audio/GameSettings.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerSoundComponents(engine::ComponentRegistry& r) {
    // The instance's awake puts its own new source in this field, replacing a value set by the
    // scene.
    r.add<GameMusic>("GameMusic").field("audioSource", &GameMusic::audioSource);
    r.add<GameMusicScene>("GameMusicScene");
    // The two sources are not fields: AwakeSingleton takes them from the object by their order.
    r.add<BF_SoundManager>("BF_SoundManager")
        .field("singletonType", &BF_SoundManager::singletonType)
        .field("fadeTime", &BF_SoundManager::fadeTime)
        .field("dimVolumePercentage", &BF_SoundManager::dimVolumePercentage);
    using General = BF_SoundCollectionGeneral;
    r.add<General>("BF_SoundCollectionGeneral")
        .field("singletonType", &General::singletonType)
        .field("generalButtonClick", &General::generalButtonClick)
        .field("generalSuccess", &General::generalSuccess)
        .field("generalFailure", &General::generalFailure)
        .field("parentalGateButtonTouch", &General::parentalGateButtonTouch)
        .field("parentalGateSuccess", &General::parentalGateSuccess)
        .field("parentalGateError", &General::parentalGateError)
        .field("moreAppsButtonTouch", &General::moreAppsButtonTouch)
        .field("notifySuccess", &General::notifySuccess)
        .field("notifyNote", &General::notifyNote)
        .field("notifyError", &General::notifyError);
    // The label and music object are looked up in start, so a scene sets only the touch scaling.
    r.add<GameSettings>("GameSettings")
        .field("scaleButtonOnTouch", &GameSettings::scaleButtonOnTouch);
}

}  // namespace Brightfold
