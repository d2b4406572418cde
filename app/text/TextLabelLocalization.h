#pragma once
// A text label placed in a scene carries its localization key as text: a text mesh or, without
// one, a UI text. When it starts it takes the font of the device language and swaps the key for
// the translation. A text mesh's translation is wrapped into rows no wider than lebelLenght
// (compared with the half-width of the rendered text), and its font size lowered when the longest
// row holds more than maxLettersPerRow characters; a UI text is laid out by its rect transform.
// The font is all a text is drawn with here, so taking it takes its material too.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"

namespace Brightfold {

class TextLabelLocalization : public engine::Component {
public:
    // Scene values.
    float lebelLenght = 0;       // row width limit; 0 or less: no wrapping
    float maxLettersPerRow = 0;  // characters a row holds at initialFontSize; 0: no size change

    engine::Ref<engine::TextMesh> label;
    engine::Ref<engine::UIText> labelUI;  // used when there is no text mesh
    int initialFontSize = 0;

    static constexpr const char* BUILTIN_FONT = "Arial.ttf";
    static constexpr const char* RUSSIAN_FONT = "Fonts/MarkerFelt-Thin";
    static constexpr const char* DEFAULT_FONT = "Fonts/KGEmpireofDirt";
    static constexpr float RUSSIAN_DROP = 0.02f;
    // A font never shrinks below this, however long a row.
    static constexpr int MIN_FONT_SIZE = 1;
    struct FontChoice {
        std::string font;
        int sizeChange = 0;
        bool moveDown = false;
    };
    static FontChoice fontFor(std::string_view languageName);

    void start() override;

    // Writes text into the mesh word by word, breaking a row when it grows wider than rowLength,
    // then applies dynamicFontSize with the longest row.
    static void wrapTextMesh(engine::TextMesh* mesh, std::string_view text, float rowLength);
    // Resets the mesh's font size to its label's initialFontSize and lowers it by one point per
    // 2.5 % that the longest row holds beyond maxLettersPerRow.
    static void dynamicFontSize(engine::TextMesh* mesh, int longestRowLength);
    // Half the width of the mesh's widest row in world units (the engine's measure, scaled).
    static float renderedHalfWidth(const engine::TextMesh& mesh);
    // Characters (code points) of a UTF-8 text.
    static int characterCount(std::string_view text);

    int getInitialFontSize() const { return initialFontSize; }
    float getMaxLettersPerRow() const { return maxLettersPerRow; }
};

}  // namespace Brightfold
