#pragma once
// Checks content against what scenes, templates and behaviour scripts name: every skeleton a
// scene uses exists and starts with an animation and skin it has, every animation and sound an
// animated object is set up with exists, and every object, animation, skin and clip on a list
// of needs is there. Each gap becomes one finding naming the place, the object and the name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

namespace content_check {

// What one animated object must offer, by the name of its scene object.
struct Need {
    std::string object;
    std::vector<std::string> animations = {};
    std::vector<std::string> skins = {};
    std::vector<std::string> sounds = {};  // clip names in the object's sound folder
    std::string soundFolder = {};  // another folder below "Sounds/", when the scripts say so
};

class ContentCheck {
public:
    explicit ContentCheck(engine::Engine& engine) : engine_(engine) {}

    // Loads the scene and checks every object in it; false when it does not load.
    bool checkScene(const std::string& scene);
    // Builds the template and checks it; sounds are checked in the scene folder given, if any.
    bool checkTemplate(const std::string& path, const std::string& soundScene = {});

    // Against the last scene or template checked.
    void checkNeed(const Need& need);
    void checkObjectExists(const std::string& nameOrPath);
    void checkClip(const std::string& path);
    // Every animated object idles from the start, has an idle special, and answers a touch on
    // its collider with a touch animation.
    void checkLively();

    // Lookups in the last scene or template checked.
    std::vector<std::string> childrenOf(const std::string& nameOrPath) const;
    // Names of the animated objects whose name contains the fragment.
    std::vector<std::string> spritesNamedLike(const std::string& fragment) const;
    // The animation the object's skeleton starts with; empty when it has none.
    std::string startAnimationOf(const std::string& nameOrPath);

    const std::vector<std::string>& findings() const { return findings_; }
    std::string report() const;

private:
    void checkObject(const engine::GameObject& object);
    void checkSkeleton(const engine::GameObject& object, const engine::SkeletonAnimation& s);
    void checkSprite(const engine::GameObject& object);
    const engine::GameObject* find(const std::string& nameOrPath) const;
    std::shared_ptr<const engine::SkeletonData> dataOf(const engine::SkeletonAnimation& s);
    std::string soundFolder(const engine::GameObject& object) const;
    bool hasClip(const std::string& path) const;
    void forEachObject(const std::function<void(const engine::GameObject&)>& fn) const;
    void note(const engine::GameObject* object, const std::string& what);

    engine::Engine& engine_;
    std::string where_;
    std::string soundScene_;
    std::vector<const engine::GameObject*> roots_;
    std::unique_ptr<engine::GameObject> template_;
    std::vector<std::string> findings_;
};

}  // namespace content_check
