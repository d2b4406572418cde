/*
 * Turns a font name and pixel size into an SDL_ttf font, and measures or draws text with it.
 * measure, lineHeight and render all go through open, which picks the face, keeps the size in
 * range and caches the result until the destructor closes it. A font that cannot open travels on
 * as null and comes out as a zero size or a null surface, so the rest of the frame still draws.
 */
#include "player/desktop/FontBook.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace player {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

FontBook::FontBook(std::string fontDir) : dir_(std::move(fontDir)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
    ready_ = TTF_Init() == 0;  // counted: each book pairs it with one TTF_Quit
    if (!ready_) engine::Log::error(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
}

FontBook::~FontBook() {
    // Fonts have to close before TTF_Quit shuts the library down; the null entries are faces that
    // failed to open.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

std::string FontBook::faceFor(std::string_view fontName) {
    // The display faces of the book (a chunky title face and anything named bold) get the bold
    // face; the plain and handwritten ones, and unknown names, the regular face.
    const std::string n = lower(fontName);
    if (n.find("empireofdirt") != std::string::npos || n.find("bold") != std::string::npos)
        return "DejaVuSans-Bold.ttf";
    return "DejaVuSans.ttf";
}

_TTF_Font* FontBook::open(std::string_view fontName, int pixels) {
    if (!ready_) return nullptr;
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    const std::string face = faceFor(fontName);
    // The key holds the mapped face and the clamped size, not what was asked for: two unknown
    // names at 20 pixels share one font, as do sizes 500 and 400.
    auto key = std::make_pair(face, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((dir_ + face).c_str(), pixels);
    if (!font && !warned_) {
        warned_ = true;
        engine::Log::warning("fonts: cannot open " + dir_ + face + " (" + TTF_GetError() +
                             "); text is not drawn");
    }
    // A failed open is stored as null too, so a missing file is not tried again for that face and
    // size.
    fonts_.emplace(std::move(key), font);
    return font;
}

engine::Vec2 FontBook::measure(std::string_view text, std::string_view fontName, int pixels) {
    TTF_Font* font = open(fontName, pixels);
    if (!font) return {};
    int widest = 0, lines = 0;
    size_t at = 0;
    // The test is <= so that the empty line after a final newline counts: "a\n" is two lines high,
    // and an empty text is one line high and zero wide.
    while (at <= text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        const std::string line(text.substr(at, eol - at));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        ++lines;
        at = eol + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

float FontBook::lineHeight(std::string_view fontName, int pixels) {
    TTF_Font* font = open(fontName, pixels);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
}

SDL_Surface* FontBook::render(const std::string& text, std::string_view fontName, int pixels,
                              float align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = open(fontName, pixels);
    if (!font) return nullptr;
    // The alignment is a setting on the cached font, which other texts share, so it is set again
    // before each drawing.
    TTF_SetFontWrappedAlign(font, align < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping width 0: lines break only at the text's own newlines.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

}  // namespace player
