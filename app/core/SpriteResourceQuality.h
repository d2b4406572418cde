#pragma once
// Shows the high-resolution picture on high-resolution devices and the standard one elsewhere.
#include <string>

#include "engine/core/Component.h"

namespace Brightfold {

class SpriteResourceQuality : public engine::Component {
public:
    std::string HdSprite;  // resource path of the high-resolution picture, containing "-hd"

    void awake() override { Refresh(); }
    void Refresh();
    // HdSprite with every "-hd" removed.
    std::string SDSprite() const;
};

}  // namespace Brightfold
