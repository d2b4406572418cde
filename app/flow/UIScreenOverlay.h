#pragma once
// The full-screen colour the transitions fade through: a lazily made persistent singleton from
// the template "Singletons/UIScreenOverlay", whose canvas draws above every other interface but
// the loading screen's.
#include "app/services/BrightSingletonLazy.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"

namespace Brightfold {

class UIScreenOverlay : public BrightSingletonLazy<UIScreenOverlay> {
public:
    static const char* TypeName() { return "UIScreenOverlay"; }

    engine::Ref<engine::UIImage> overlayImage;

    void Draw(engine::Color color);
    void AwakeSingleton() override;
};

}  // namespace Brightfold
