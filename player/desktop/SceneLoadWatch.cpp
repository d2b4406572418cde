/*
 * Learns of scene loads by reading the engine's trace. The constructor points the trace at a
 * stream whose writes come back to bytes, which forwards them unchanged, cuts them into lines and
 * hands each to line; a scene event there calls the callback, during the engine's own write.
 */
#include "player/desktop/SceneLoadWatch.h"

#include <stdio.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace player {

namespace {
ssize_t writeTap(void* cookie, const char* data, size_t size) {
    static_cast<SceneLoadWatch*>(cookie)->bytes(data, size);
    // Reporting the full size keeps stdio from treating the write as failed.
    return static_cast<ssize_t>(size);
}
int closeTap(void*) { return 0; }
}  // namespace

SceneLoadWatch::SceneLoadWatch(engine::Engine& engine, std::FILE* forward, Callback onLoad)
    : engine_(engine), forward_(forward), onLoad_(std::move(onLoad)) {
    cookie_io_functions_t io{};
    io.write = writeTap;
    io.close = closeTap;
    tap_ = fopencookie(this, "w", io);
    if (!tap_) {
        engine::Log::warning("player: cannot follow scene loads; the screen keeps its size");
        return;
    }
    std::setvbuf(tap_, nullptr, _IONBF, 0);  // every line reaches line() as the engine writes it
    engine_.trace().setFile(tap_);
}

SceneLoadWatch::~SceneLoadWatch() {
    if (!tap_) return;
    // The trace must leave the tap before it is closed, or the engine would write to a closed
    // stream.
    engine_.trace().setFile(forward_);
    std::fclose(tap_);
}

void SceneLoadWatch::bytes(const char* data, size_t size) {
    if (forward_) std::fwrite(data, 1, size, forward_);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != '\n') {
            // A line may come in several writes, so its start waits here for the newline.
            pending_.push_back(data[i]);
            continue;
        }
        line(pending_);
        pending_.clear();
    }
}

void SceneLoadWatch::line(const std::string& text) {
    // A plain search spares the other trace lines a JSON parse; the parse then confirms the match,
    // and a malformed line yields no object instead of throwing.
    if (text.find("\"ev\":\"scene\"") == std::string::npos) return;
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object() && doc.value("ev", "") == "scene" && onLoad_)
        onLoad_(doc.value("name", ""));
}

}  // namespace player
