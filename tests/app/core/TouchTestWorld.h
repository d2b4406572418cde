#pragma once
// A headless world with a "Main Camera" for touch tests: fingers are placed by world point and go
// through the engine's real input path (setFinger, then a frame).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/World.h"

namespace testing_support {

class TouchTestWorld {
public:
    // A scene to load first (it would destroy the camera if loaded later); empty for none.
    explicit TouchTestWorld(const std::string& contentDir = {}, const std::string& scene = {},
                            int width = 1024, int height = 768)
        : w(contentDir) {
        if (!scene.empty()) w.engine.loadSceneNow(scene);
        w.engine.device().setScreen(width, height);
        auto& cam = w.engine.createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<engine::Camera>();
    }

    engine::Vec2 screenAt(engine::Vec2 world) const {
        return camera->worldToScreenPoint(engine::Vec3(world.x, world.y, 0)).xy();
    }
    // Finger `id` down (or moved) at a world point, then one frame.
    void down(engine::Vec2 world, int id = 0) {
        w.engine.input().setFinger(id, true, screenAt(world));
        w.frames(1);
    }
    void up(int id = 0) {
        const engine::Touch* t = w.engine.input().findFinger(id);
        w.engine.input().setFinger(id, false, t ? t->position : engine::Vec2{});
        w.frames(1);
    }
    void tap(engine::Vec2 world) {
        down(world);
        up();
    }
    static engine::BoxCollider2D& box(engine::GameObject& o, engine::Vec2 size = {2, 2},
                                      engine::Vec2 offset = {}) {
        auto& b = o.addComponent<engine::BoxCollider2D>();
        b.size = size;
        b.offset = offset;
        return b;
    }
    // The trace lines of one kind, parsed.
    std::vector<nlohmann::json> events(const char* kind) {
        std::vector<nlohmann::json> out;
        for (auto& line : w.engine.trace().linesOf(kind))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The "ev" of every trace line, in order, for the given kinds only.
    std::vector<std::string> sequence(const std::vector<std::string>& kinds) {
        std::vector<std::string> out;
        for (auto& line : w.engine.trace().lines()) {
            auto j = nlohmann::json::parse(line);
            const std::string ev = j.value("ev", "");
            for (auto& k : kinds)
                if (ev == k) {
                    std::string what = ev;
                    if (j.contains("name")) what += ":" + j["name"].get<std::string>();
                    if (j.contains("anim")) what += ":" + j["anim"].get<std::string>();
                    if (j.contains("clip")) what += ":" + j["clip"].get<std::string>();
                    out.push_back(what);
                }
        }
        return out;
    }

    World w;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_support
