/*
 * Runs the thumbnail view from buttons that share one state, the animator's bool, so each can tell
 * whether the view is shown. The controller with a template fills the container once at its start:
 * it collects the scene's animated objects that have a picture, draws among them at random and
 * names each thumbnail so that its object can be found again. A release then toggles the view;
 * closing it from elsewhere goes through the close button's controller, which needs the animator
 * reference it took in start().
 */
#include "app/flow/ThumbsViewController.h"

#include <algorithm>
#include <cctype>

#include "app/core/SimpleSprite.h"
#include "app/flow/NavigationBarController.h"
#include "app/flow/ThumbsPreviewButton.h"
#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteToolkit.h"

namespace Brightfold {

namespace {

constexpr const char* kShow = "showThumbsView";

// Replaces every occurrence, left to right. `from` must not be empty, or the search would never
// move on.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t hit = text.find(from, at);
        // Without a further hit the count is huge and substr cuts it at the end of the text, so
        // the tail is copied before the return.
        out.append(text.substr(at, hit - at));
        if (hit == std::string_view::npos) return out;
        out.append(to);
        at = hit + from.size();
    }
}

bool isAnimated(const engine::GameObject& o) { return o.getComponent<SimpleSprite>() != nullptr; }

ThumbsViewController* closeButtonOf(engine::Engine& engine) {
    engine::GameObject* view = engine.find("ThumbsView");
    engine::GameObject* close = view ? view->findChild("ThumbsViewCloseButton") : nullptr;
    return close ? close->getComponent<ThumbsViewController>() : nullptr;
}

}  // namespace

std::string ThumbsViewController::findCorrectCollectionName(std::string_view sceneName) {
    std::string lower(sceneName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "FarmScene" is "farmscene" by now and becomes "farm_scene" before the suffix; a name without
    // "scene" just gets the suffix.
    return replaced(lower, "scene", "_scene") + "_thumbs";
}

// The longer ending is tried first: "farm_pig_sprite_1" gives "farm_pig_thumb", where the plain
// replacement would leave "farm_pig_thumb_1".
std::string ThumbsViewController::pictureName(std::string_view objectName) {
    return objectName.find("_sprite_1") != std::string_view::npos
               ? replaced(objectName, "_sprite_1", "_thumb")
               : replaced(objectName, "_sprite", "_thumb");
}

// Keeps a trailing "_1", unlike pictureName(), so spriteName() can turn the thumbnail's name back
// into the object's.
std::string ThumbsViewController::thumbName(std::string_view objectName) {
    return replaced(objectName, "_sprite", "_thumb");
}

std::string ThumbsViewController::spriteName(std::string_view thumbName) {
    return replaced(thumbName, "_thumb", "_sprite");
}

// Columns run from x -3.8 to 3.8, centred on 0. Rows start at y 2 and step down by 1.9 at scale 0
// or 1.5 at scale 1, so the third row lies at -1.8 or -1.
engine::Vec3 ThumbsViewController::slotPosition(int row, int column, float wideScreenScale) {
    const float spacing = engine::lerp(1.9f, 1.5f, wideScreenScale);
    return {-3.8f + 1.9f * static_cast<float>(column), 2 - static_cast<float>(row) * spacing, -9};
}

bool ThumbsViewController::isViewShown(engine::Engine& engine) {
    engine::GameObject* v = engine.find("ThumbsView");
    engine::Animator* a = v ? v->getComponent<engine::Animator>() : nullptr;
    return a && a->getBool(kShow);
}

void ThumbsViewController::hideShownView(engine::Engine& engine) {
    // hideView() is a toggling release and would open a hidden view, so this check has to come
    // first.
    if (!isViewShown(engine)) return;
    if (ThumbsViewController* close = closeButtonOf(engine)) close->hideView();
}

void ThumbsViewController::start() {
    restScale_ = transform().localScale();
    engine::GameObject* v = engine()->find("ThumbsView");
    engine::GameObject* container = v ? v->findChild("ThumbsContainer") : nullptr;
    if (!container) {
        setEnabled(false);
        return;
    }
    view = v;
    thumbsContainer = container;
    thumbsViewAnimator = v->getComponent<engine::Animator>();
    if (thumbsViewAnimator) thumbsViewAnimator->setBool(kShow, false);
    // Only a controller with a template goes on to lower the view and build; one without is ready
    // here.
    if (thumbPrefab.empty()) return;
    const engine::Vec3 at = v->transform().position();
    v->transform().setPosition({at.x, VIEW_HIDDEN_HEIGHT, at.z});
    buildThumbs();
}

void ThumbsViewController::onMouseDown() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButton, true);
}

void ThumbsViewController::onMouseUp() {
    CommonUtils::scaleButtonOnTouch(&gameObject(), scaleButton, false, restScale_);
    engine::Animator* animator = thumbsViewAnimator.get();
    if (!animator) return;
    // Closing ends here, without touching the bar or the tilts.
    if (animator->getBool(kShow)) {
        animator->setBool(kShow, false);
        return;
    }
    if (NavigationBarController* bar = NavigationBarController::find(*engine()))
        bar->changeBarState();
    if (engine::GameObject* container = thumbsContainer.get())
        for (auto& thumb : container->children())
            if (auto* button = thumb->getComponent<ThumbsPreviewButton>()) button->updateButton();
    animator->setBool(kShow, true);
}

// The direct children of "SceneGameObjects" with a picture: an animated object itself, or of a
// group its first animated child.
std::vector<engine::GameObject*> ThumbsViewController::candidates() const {
    std::vector<engine::GameObject*> out;
    engine::GameObject* objects = engine()->find("SceneGameObjects");
    const engine::SpriteCollection* pictures = engine()->room<engine::SpriteToolkit>().collection(
        findCorrectCollectionName(engine()->sceneName()));
    if (!objects || !pictures) return out;
    for (auto& child : objects->children()) {
        engine::GameObject* object = child.get();
        if (!isAnimated(*object)) {
            // Only direct children of the group are searched; a group without an animated one
            // leaves null and is skipped below.
            auto first = std::find_if(object->children().begin(), object->children().end(),
                                      [](auto& c) { return isAnimated(*c); });
            object = first == object->children().end() ? nullptr : first->get();
        }
        if (object && pictures->find(pictureName(object->name()))) out.push_back(object);
    }
    return out;
}

void ThumbsViewController::buildThumbs() {
    std::vector<engine::GameObject*> left = candidates();
    const std::string collection = findCorrectCollectionName(engine()->sceneName());
    const float wide = CommonUtils::getCurrentWideScreenScale(*engine());
    for (int slot = 0; slot < ROWS * COLUMNS && !left.empty(); ++slot) {
        const int pick = engine()->random().range(0, static_cast<int>(left.size()));
        engine::GameObject* object = left[static_cast<size_t>(pick)];
        // Taking the pick out of the list keeps an object from getting two thumbnails.
        left.erase(left.begin() + pick);
        engine::GameObject* thumb = engine()->instantiate(thumbPrefab, thumbsContainer.get());
        if (!thumb) {
            engine::Log::error("thumbnail template " + thumbPrefab + " could not be made");
            return;
        }
        thumb->setName(thumbName(object->name()));
        // Slots fill row by row: slot 7 is row 1, column 2, at x 0.
        thumb->transform().setLocalPosition(slotPosition(slot / COLUMNS, slot % COLUMNS, wide));
        if (auto* picture = thumb->getComponent<engine::Sprite2D>()) {
            picture->collection = collection;
            picture->setSprite(pictureName(object->name()));
        }
    }
}

}  // namespace Brightfold
