#pragma once
// One picture layer of the parallax: slides sideways from where it started by the manager's
// current value times its layer's strength.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brightfold {

class ParallaxManager;

class Parallax : public engine::Component {
public:
    enum layers : int {
        Sky = 0,
        Mountain = 1,
        Field = 2,
        House = 3,
        Barn = 4,
        Hills = 5,
        Lake = 6,
        Country = 7,
        HUD = 8
    };

    layers layer = Sky;
    float parallaxStrenght = 0.5f;
    engine::Vec3 startPosition;
    engine::Ref<ParallaxManager> parallax;

    void start() override;
    void update() override;
};

// Scene field reader: a layer name ("Sky" .. "HUD") or its number.
std::string readField(const nlohmann::json& v, Parallax::layers& out);

}  // namespace Brightfold
