#pragma once
// Where the navigation meets the parental gate, which is not built yet: a request for a
// grown-up area is logged and nothing opens, and the gate is never on screen. The gate replaces
// these two bodies.
#include <functional>
#include <string_view>

namespace engine {
class Engine;
}

namespace Brightfold {

class ParentalGateSeam {
public:
    ParentalGateSeam() = delete;
    static void show(engine::Engine& engine, std::string_view area, std::function<void()> onSuccess,
                     std::function<void()> onFailure);
    static bool isShowing(engine::Engine& engine);
};

}  // namespace Brightfold
