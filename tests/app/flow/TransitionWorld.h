#pragma once
// A world on the flow fixture: the app's splash scene, loading screen, overlay and sounds, with
// small stand-ins for the start menu, the settings, the credits and the three game scenes.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "tests/support/World.h"

namespace testing_support {

struct TransitionWorld : World {
    TransitionWorld() : World(sourcePath("tests/app/flow/fixtures/flow")) {
        Brightfold::registerAppComponents(engine.registry());
    }
    std::vector<nlohmann::json> events(const char* kind) {
        std::vector<nlohmann::json> out;
        for (auto& line : engine.trace().linesOf(kind)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The scenes loaded so far, in order.
    std::vector<std::string> scenes() {
        std::vector<std::string> out;
        for (auto& e : events("scene")) out.push_back(e["name"]);
        return out;
    }
};

}  // namespace testing_support
