#include "app/flow/FlowComponents.h"

#include "app/flow/AutoFade.h"
#include "app/flow/BarnScene.h"
#include "app/flow/DisableSpashScreen.h"
#include "app/flow/FarmScene.h"
#include "app/flow/FieldsScene.h"
#include "app/flow/GameInitialSettings.h"
#include "app/flow/PlopSound.h"
#include "app/flow/SplashToStartSceneNavigation.h"
#include "app/flow/UIScreenOverlay.h"
#include "app/flow/changeScene.h"
#include "app/flow/loadNext.h"
#include "engine/core/ComponentRegistry.h"

namespace Brightfold {

void registerFlowComponents(engine::ComponentRegistry& r) {
    // Scene changes, the loading screen and the start-up.
    r.add<AutoFade>("AutoFade").field("loadingScreenLevels", &AutoFade::loadingScreenLevels);
    r.add<UIScreenOverlay>("UIScreenOverlay");
    r.add<PlopSound>("PlopSound");
    r.add<loadNext>("loadNext").field("loadingAnimationObject", &loadNext::loadingAnimationObject);
    r.add<SplashToStartSceneNavigation>("SplashToStartSceneNavigation")
        .field("delay", &SplashToStartSceneNavigation::delay);
    r.add<DisableSpashScreen>("DisableSpashScreen");
    r.add<GameInitialSettings>("GameInitialSettings");
    r.add<changeScene>("changeScene")
        .field("fade", &changeScene::fade)
        .field("nextScene", &changeScene::nextScene)
        .field("canvas", &changeScene::canvas)
        .field("fadeTime", &changeScene::fadeTime)
        .field("timePercentageForText", &changeScene::timePercentageForText);
    r.add<FarmScene>("FarmScene");
    r.add<FieldsScene>("FieldsScene");
    r.add<BarnScene>("BarnScene");
}

}  // namespace Brightfold
