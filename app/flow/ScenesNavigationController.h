#pragma once
// One component for every navigation button: the button's object name picks what a release
// does (destinationFor has the scene changes). A press shrinks the button and plays the press
// sound; the release grows it back, notes the loaded scene as "previousScene" (which the back
// key walks back to) and reports the exit, then acts. The rate-app button goes behind the
// parental gate and leaves "previousScene" alone.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Brightfold {

class ScenesNavigationController : public engine::Component {
public:
    // Fade-out and fade-in seconds of every scene change from a button or the back key.
    static constexpr float ANIMATION_TIME = 0.5f;
    static constexpr const char* PRESS_SOUND = "Sounds/General/menue_roll_smoothered_5";

    struct Destination {
        std::string_view scene;
        engine::Color color;
        bool skipWhenLoaded = false;  // the scene buttons do nothing in their own scene
    };
    // The scene a button of this name leads to; none for the buttons that do something else.
    static std::optional<Destination> destinationFor(std::string_view buttonName);
    // Every scene change of the navigation: a fade of ANIMATION_TIME each way.
    static void loadScene(engine::Engine& engine, std::string_view scene, engine::Color color);
    // The back key's way: one scene back ("previousScene"), or home when there is none to go
    // back to. It never writes "previousScene", so a second press leads home.
    static void goBack(engine::Engine& engine);

    bool scaleButtonOnTouch = true;
    engine::Ref<engine::AudioSource> sound;

    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;

private:
    void act();
    void rateApp();

    engine::Vec3 restScale_ = engine::Vec3::one();
};

}  // namespace Brightfold
