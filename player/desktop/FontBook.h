#pragma once
// The TrueType fonts the player draws text with (SDL_ttf). Scenes name fonts as the app was
// made with them; each name maps to an installed DejaVu face, bold for the display faces.
// Fonts open on first use, one per face and pixel size. Without the font files text is not
// drawn (logged once) and everything else still is.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

struct _TTF_Font;
struct SDL_Surface;

namespace player {

class FontBook {
public:
    static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
    static constexpr int kMinPixels = 4, kMaxPixels = 400;

    explicit FontBook(std::string fontDir = kFontDir);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The face a font name maps to: "DejaVuSans.ttf" or "DejaVuSans-Bold.ttf".
    static std::string faceFor(std::string_view fontName);

    // The size of a text (lines split at '\n') in pixels; zero when the face cannot open.
    engine::Vec2 measure(std::string_view text, std::string_view fontName, int pixels);
    // How far apart lines sit; zero when the face cannot open.
    float lineHeight(std::string_view fontName, int pixels);
    // White text on transparent, lines aligned 0 left, 0.5 centred, 1 right; the caller frees
    // it. Null for empty text or a face that cannot open.
    SDL_Surface* render(const std::string& text, std::string_view fontName, int pixels,
                        float align);

private:
    _TTF_Font* open(std::string_view fontName, int pixels);

    std::string dir_;
    bool ready_ = false;
    bool warned_ = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

}  // namespace player
