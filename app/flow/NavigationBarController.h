#pragma once
// The navigation bar of a scene ("NavigationBar"): locked on every scene start, a press on its
// own collider (the locker handle) toggles the lock, and whatever takes the screen over locks it
// again (changeBarState). The day/night switch can block it (its collider off). Each scene holds
// a horizontal and a vertical bar; the one that does not suit the screen removes itself on wake.
//
// The bar also owns the back key in its scene, read every frame: it locks an open bar, else
// closes the thumbnail view, else goes back one scene (or home from the scene it came from),
// else zooms the camera out; while blocked it only zooms out. The parental gate on screen holds
// the key.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace Brightfold {

class NavigationBarController : public engine::Component {
public:
    static constexpr const char* BAR_UNLOCKED = "UNLOCKED";
    static constexpr const char* BAR_LOCKED = "LOCKED";
    static constexpr const char* START_NAV_BAR = "START SCENE NAVIGATION BAR";
    static constexpr const char* GAME_NAV_BAR = "GAME SCENE NAVIGATION BAR";
    // Screens whose very-wide scale exceeds this (wider than about 1.99:1) keep the vertical bar.
    static constexpr float VERTICAL_BAR_SCALE = 0.55f;

    bool isVertical = false;  // scene
    bool isBarLocked = true;
    engine::Ref<engine::Animator> navigationBarAnimator;
    engine::Ref<engine::Animator> lockerAnimator;
    engine::Ref<engine::BoxCollider2D> touchCollider;

    // Whether the bar of this kind suits a screen of the given very-wide scale.
    static bool suits(bool vertical, float iPhoneXScale);
    // The bar of the loaded scene, if it has one.
    static NavigationBarController* find(engine::Engine& engine);

    void awake() override;
    void update() override;
    void onMouseDown() override { MouseDown(); }

    // Toggles the lock, as a press on the bar does.
    void MouseDown();
    // Locks the bar and sets the locker bouncing again.
    void changeBarState();
    void BlockNavigationBar(bool block);
    bool IsVertical() const { return isVertical; }
    bool getIsBarLocked() const { return isBarLocked; }
    bool isBlocked() const;

private:
    void setLockedBools(bool locked);
    void onBackKey();
};

}  // namespace Brightfold
