#pragma once
// A headless world for tests: fixed 1/60 s frames, a seeded generator, a fixed clock, in-memory
// settings and a trace kept in memory.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace testing_support {

inline std::string sourcePath(const std::string& relative) {
    return std::string(FARMBOOK_SOURCE_DIR) + "/" + relative;
}

class World {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit World(const std::string& contentDir = {}, uint64_t seed = 7)
        : engine(engine::Engine::Options{contentDir, seed}) {
        engine.trace().setKeep(true);
        clock = std::make_shared<engine::FixedClock>(
            std::chrono::system_clock::time_point(std::chrono::seconds(1798761600)));
        engine.setClock(clock);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    engine::Engine engine;
    std::shared_ptr<engine::FixedClock> clock;
};

}  // namespace testing_support
