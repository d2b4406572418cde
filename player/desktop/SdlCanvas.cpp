/*
 * Turns float colours and positions into SDL's types and draws them through one renderer. A frame
 * runs from begin(), through the drawing calls, to endFrame(), which advances the counter that
 * ages cached text. text() and image() fill their caches on first use and later draws reuse the
 * textures; pictures stay for the canvas's whole life.
 */
#include "player/desktop/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "player/desktop/FontBook.h"

namespace player {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color sdlColor(engine::Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontBook& fonts)
    : renderer_(renderer), fonts_(fonts) {}

SdlCanvas::~SdlCanvas() {
    // Destroying a renderer frees its textures too, so the canvas has to go before its renderer
    // does.
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : images_)
        if (t) SDL_DestroyTexture(t);
}

void SdlCanvas::begin() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::endFrame() {
    ++frame_;
    std::erase_if(texts_, [&](auto& entry) {
        // The counter has already moved, so text drawn this frame has age 1 and goes at age 121.
        // Above kMaxTexts, entries go whatever their age, in the map's own order, until 1024 are
        // left, since the size shrinks as the loop erases.
        if (frame_ - entry.second.lastUse <= kTextKeepFrames && texts_.size() <= kMaxTexts)
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlCanvas::clip(const engine::Rect& r) {
    if (r.width <= 0 || r.height <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges are rounded, not the size, so neighbours meet exactly: x 10.4 with width 10.4 ends at
    // 20.8, giving 10 to 21, and the next rectangle starts at 21.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    const SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::fillRect(const engine::Rect& r, engine::Color c) {
    if (c.a <= 0) return;
    const SDL_Color s = sdlColor(c);
    // Judged after rounding, so an alpha of 0.999 becomes 255 and skips blending.
    SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect rect{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlCanvas::triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                          const std::string& file) {
    if (vertices.empty() || indices.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const Vertex& p : vertices)
        v.push_back({{p.position.x, p.position.y}, sdlColor(p.color), {p.uv.x, p.uv.y}});
    SDL_Texture* texture = file.empty() ? nullptr : image(file);
    // Untextured geometry takes the renderer's blend mode, textured geometry the one image() set
    // on the texture. A picture that did not load also comes here and shows its vertex colours
    // alone.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

bool SdlCanvas::hasImage(const std::string& file) { return image(file) != nullptr; }

SDL_Texture* SdlCanvas::image(const std::string& file) {
    if (auto it = images_.find(file); it != images_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (auto picture = engine::readImage(file)) {
        // The surface borrows the picture's pixels without copying them, so the texture is made
        // while `picture` is still alive.
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
                picture->rgba.data(), picture->width, picture->height, 32, picture->width * 4,
                SDL_PIXELFORMAT_RGBA32)) {
            texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        engine::Log::warning("player: cannot draw the picture " + file + "; a card stands in");
    // A failure is stored as null too, so a bad file is read and warned about once.
    images_.emplace(file, texture);
    return texture;
}

void SdlCanvas::text(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    const int pixels = static_cast<int>(std::lround(d.pixelHeight));
    if (pixels < FontBook::kMinPixels) return;  // too small to read
    // Colour is left out because it is applied at each draw, so one texture serves the same text
    // in several colours.
    const std::string key = FontBook::faceFor(d.font) + "|" + std::to_string(pixels) + "|" +
                            std::to_string(d.align) + "|" + d.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* s = fonts_.render(d.text, d.font, pixels, d.align);
        if (!s) return;
        Texture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, frame_};
        SDL_FreeSurface(s);
        if (!t.texture) return;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, t).first;
    }
    Texture& t = it->second;
    t.lastUse = frame_;
    const SDL_Color c = sdlColor(d.color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // The anchor is a fraction of the text's size that lands on d.at: a 100x20 text anchored at
    // 0.5, 0.5 and drawn at 200, 50 starts at 150, 40.
    const SDL_FRect dst{d.at.x - d.anchor.x * w, d.at.y - d.anchor.y * h, w, h};
    if (d.degrees == 0 && !d.mirrored) {  // the plain copy skips a software renderer's rotation
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        return;
    }
    // Measured from dst's corner, so this is d.at again and the text turns around its anchor.
    const SDL_FPoint pivot{d.anchor.x * w, d.anchor.y * h};
    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, d.degrees, &pivot,
                      d.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace player
