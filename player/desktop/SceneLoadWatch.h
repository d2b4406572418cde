#pragma once
// Calls back at every scene load, after the old scene is gone and before the new one's objects
// wake, so the player can hand the scripts a new screen shape at that moment. It reads the
// engine's own record of the load (the "scene" line of the trace): the watch takes the trace's
// stream and passes every line on unchanged to the stream that was there before (if any).
#include <cstdio>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace player {

class SceneLoadWatch {
public:
    using Callback = std::function<void(const std::string& scene)>;

    // `forward`: the trace's real destination, or null for none.
    SceneLoadWatch(engine::Engine& engine, std::FILE* forward, Callback onLoad);
    ~SceneLoadWatch();  // gives the trace back to `forward`
    SceneLoadWatch(const SceneLoadWatch&) = delete;
    SceneLoadWatch& operator=(const SceneLoadWatch&) = delete;

    // One line of trace (without its newline); public for the stream's callback.
    void line(const std::string& text);
    void bytes(const char* data, size_t size);

private:
    engine::Engine& engine_;
    std::FILE* forward_;
    Callback onLoad_;
    std::FILE* tap_ = nullptr;
    std::string pending_;
};

}  // namespace player
