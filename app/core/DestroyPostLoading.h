#pragma once
// Removes its object once the scene's objects are loaded (the loader's cover pictures and such).
#include "engine/core/Component.h"
#include "engine/core/NotificationCenter.h"

namespace Brightfold {

class DestroyPostLoading : public engine::Component {
public:
    // Scenes have no event bindings, so the component can arm itself when it starts.
    bool lateDestroyOnStart = true;

    void start() override;
    void LateDestroy();
    void scenegameobjectsloaded(const engine::Notification& n);
};

}  // namespace Brightfold
