#pragma once
// The back key in a scene without a navigation bar: each frame the key went down, and the
// parental gate does not hold it, the scene's handlers run.
#include "app/core/EventList.h"
#include "engine/core/Component.h"

namespace Brightfold {

class BF_AndroidBackButtonHandler : public engine::Component {
public:
    bool whenParentalGateIsVisible = false;  // scene: the key still counts over the gate
    EventList<> onBackbuttonClicked;

    virtual bool IsAndroidBackbuttonAllowed();
    void update() override;
};

}  // namespace Brightfold
