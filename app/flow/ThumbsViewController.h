#pragma once
// The thumbnail view ("ThumbsView", raised by its animator's bool "showThumbsView"): on the
// button that opens it and on its close button. A release on either closes a shown view, or
// locks the bar, re-tilts the thumbnails and shows it. The controller given a `thumbPrefab`
// builds the thumbnails when it starts: up to 3 rows of 5, drawn at random from the scene's
// animated objects that have a picture in the scene's thumbnail collection, so the choice and
// order change with every visit. Without the view a controller disables itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Brightfold {

class ThumbsViewController : public engine::Component {
public:
    static constexpr int ROWS = 3, COLUMNS = 5;
    static constexpr float VIEW_HIDDEN_HEIGHT = -8;

    bool scaleButton = true;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Animator> thumbsViewAnimator;
    engine::Ref<engine::GameObject> thumbsContainer;
    std::string thumbPrefab;  // scene: the template of one thumbnail, on the building controller

    // "FarmScene" -> "farm_scene_thumbs".
    static std::string findCorrectCollectionName(std::string_view sceneName);
    // The picture of an animated object: "_sprite_1" (or else "_sprite") becomes "_thumb".
    static std::string pictureName(std::string_view objectName);
    // The object's thumbnail: "_sprite" becomes "_thumb".
    static std::string thumbName(std::string_view objectName);
    // The animated object of a thumbnail: "_thumb" becomes "_sprite".
    static std::string spriteName(std::string_view thumbName);
    // The local position of the thumbnail in a slot; rows are closer on wider screens.
    static engine::Vec3 slotPosition(int row, int column, float wideScreenScale);

    static bool isViewShown(engine::Engine& engine);
    // Closes the view through its close button, as a release there does.
    static void hideShownView(engine::Engine& engine);

    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;
    void hideView() { onMouseUp(); }

private:
    std::vector<engine::GameObject*> candidates() const;
    void buildThumbs();

    engine::Vec3 restScale_ = engine::Vec3::one();
};

}  // namespace Brightfold
