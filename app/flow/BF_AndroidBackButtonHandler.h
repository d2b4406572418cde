#pragma once
// The back key in a scene without a navigation bar: each frame the key went down, and the
// parental gate does not hold it, the scene's handlers run. With `goesBack` (a scene value) the
// key also walks back as the navigation bar's does: one scene back, then home.
#include "app/core/EventList.h"
#include "engine/core/Component.h"

namespace Brightfold {

class BF_AndroidBackButtonHandler : public engine::Component {
public:
    bool whenParentalGateIsVisible = false;  // scene: the key still counts over the gate
    bool goesBack = false;                   // scene
    EventList<> onBackbuttonClicked;

    virtual bool IsAndroidBackbuttonAllowed();
    void start() override;
    void update() override;
};

}  // namespace Brightfold
