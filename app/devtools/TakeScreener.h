#pragma once
// A developer's screenshot key: each press of K saves the screen at twice its resolution as
// fileName + number + ".png" in the screenshot folder, then counts the number up.
#include <string>

#include "engine/core/Component.h"

namespace Brightfold {

class TakeScreener : public engine::Component {
public:
    std::string fileName = "Screenshot";
    int startNumber = 0;
    int number = 0;

    void start() override;
    void update() override;
};

}  // namespace Brightfold
