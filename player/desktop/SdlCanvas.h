#pragma once
// Canvas2D on an SDL renderer (the window's or a software one on a surface). Text and image
// textures belong to the renderer, so each canvas keeps its own: text by face, size and
// content, dropped when unused for a while; images by file, decoded once.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "player/desktop/Canvas2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace player {

class FontBook;

class SdlCanvas : public Canvas2D {
public:
    static constexpr uint64_t kTextKeepFrames = 120;
    static constexpr size_t kMaxTexts = 1024;

    SdlCanvas(SDL_Renderer* renderer, FontBook& fonts);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // The drawing size in canvas pixels (the renderer's logical size).
    void setSize(engine::Vec2 size) { size_ = size; }
    // Black everywhere, the clip lifted.
    void begin();
    // Forgets text not drawn for kTextKeepFrames frames.
    void endFrame();

    engine::Vec2 size() const override { return size_; }
    void clip(const engine::Rect& rect) override;
    void fillRect(const engine::Rect& rect, engine::Color color) override;
    void triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const std::string& image = {}) override;
    bool hasImage(const std::string& image) override;
    void text(const TextDraw& text) override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUse = 0;
    };
    SDL_Texture* image(const std::string& file);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    engine::Vec2 size_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Texture> texts_;
    std::unordered_map<std::string, SDL_Texture*> images_;  // null: the file did not load
};

}  // namespace player
