#pragma once
// What the app knows about where it is.
namespace engine {
class Engine;
}

namespace Brightfold {

class AppInfo {
public:
    // The loaded scene is one of the three game scenes.
    static bool isGameScene(engine::Engine& engine);
};

}  // namespace Brightfold
