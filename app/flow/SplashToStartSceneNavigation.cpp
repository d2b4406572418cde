/*
 * Start launches a coroutine and returns at once; the scene change is requested when the wait
 * ends.
 */
#include "app/flow/SplashToStartSceneNavigation.h"

#include "app/audio/StoredKeys.h"
#include "app/flow/AutoFade.h"
#include "engine/core/Engine.h"

namespace Brightfold {

void SplashToStartSceneNavigation::start() { startRoutine(goToStartMenu()); }

engine::Routine SplashToStartSceneNavigation::goToStartMenu() {
    // Counted in real time, so with a delay of 2 the 0.3 second fade is requested two seconds
    // after start.
    co_await engine::realSeconds(delay);
    AutoFade::LoadLevel(*engine(), StoredKeys::START_SCENE, FADE_TIME, FADE_TIME,
                        engine::Color{1, 1, 1, 1}, true);
}

}  // namespace Brightfold
