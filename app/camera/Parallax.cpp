/*
 * Slides a picture layer sideways with the shared tilt value, and reads layer names from scene
 * data. start() must find a manager that is already awake; it caches the strength and start
 * position that update() works from.
 */
#include "app/camera/Parallax.h"

#include <nlohmann/json.hpp>

#include "app/camera/ParallaxManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brightfold {

std::string readField(const nlohmann::json& v, Parallax::layers& out) {
    // The order must match the layers enum, because the index is cast to it.
    static const char* kNames[] = {"Sky",   "Mountain", "Field",   "House", "Barn",
                                   "Hills", "Lake",     "Country", "HUD"};
    if (v.is_number_integer()) {
        // Any number is kept: one beyond the named layers has no strength.
        out = static_cast<Parallax::layers>(v.get<int>());
        return {};
    }
    if (v.is_string())
        for (int i = 0; i < 9; ++i)
            if (v.get_ref<const std::string&>() == kNames[i]) {
                out = static_cast<Parallax::layers>(i);
                return {};
            }
    // A non-empty result reports the failure, and out keeps its old value.
    return "expected a layer name (Sky .. HUD) or number";
}

void Parallax::start() {
    engine::Engine* e = engine();
    parallax = engine::Ref<ParallaxManager>(e ? ParallaxManager::SharedInstance(*e) : nullptr);
    if (!parallax) {
        engine::Log::warning(gameObject().path() + ": Parallax: no parallax manager in the scene");
        setEnabled(false);
        return;
    }
    // Read once, so a strength changed on the manager later does not reach this layer.
    parallaxStrenght = parallax->GetStrenght(static_cast<int>(layer));
    if (engine::Engine* e = engine()) e->device().gyroscopeEnabled = true;
    startPosition = transform().position();
}

void Parallax::update() {
    const ParallaxManager* m = parallax.get();
    if (!m) return;
    const float value = m->CurrentValue();
    // Working from the fixed start keeps the shift from adding up over frames: start x 1, value
    // 0.5 and strength 2 give x 0.
    transform().setLocalPosition(
        {startPosition.x - value * parallaxStrenght, startPosition.y, startPosition.z});
}

}  // namespace Brightfold
