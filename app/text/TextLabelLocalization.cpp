/*
 * Turns a scene label's key into translated text in a font chosen for the device language. start
 * picks the font, adjusts the size, loads the language and then swaps the text; a text mesh goes
 * on through wrapping and size reduction, a UI text does not. initialFontSize links these steps:
 * it is set before wrapping, and dynamicFontSize counts down from it.
 */
#include "app/text/TextLabelLocalization.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/text/LanguageCodes.h"
#include "app/text/TextLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"

namespace Brightfold {

namespace {

// Empty pieces are kept, so an empty text gives one empty part. The parts are views into the
// characters behind s.
std::vector<std::string_view> split(std::string_view s, char at) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t end = s.find(at);
        parts.push_back(s.substr(0, end));
        if (end == std::string_view::npos) return parts;
        s.remove_prefix(end + 1);
    }
}

std::string_view trimEnd(std::string_view s) {
    const size_t last = s.find_last_not_of(" \t\r\n");
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

int longestRow(std::string_view text) {
    int longest = 0;
    for (std::string_view row : split(text, '\n'))
        if (!row.empty()) longest = std::max(longest, TextLabelLocalization::characterCount(row));
    return longest;
}

// Moves the object down along its own y axis.
void moveDownInOwnSpace(engine::Transform& t, float distance) {
    // Own down as the parent sees it: at 0 degrees (0, -distance), at 90 degrees (distance, 0).
    // Just the z rotation is taken into account.
    const float angle = t.localEulerAngles().z * engine::kDegToRad;
    const engine::Vec3 down{std::sin(angle) * distance, -std::cos(angle) * distance, 0};
    t.setLocalPosition(t.localPosition() + down);
}

}  // namespace

// Names are compared exactly, in the form LanguageCodes::languageNameFor gives them; an unlisted
// name gets the default font.
TextLabelLocalization::FontChoice TextLabelLocalization::fontFor(std::string_view language) {
    if (language == "Arabic" || language == "Chinese-Traditional" ||
        language == "Chinese-Simplified" || language == "Japanese" || language == "Korean")
        return {BUILTIN_FONT, -2, false};
    if (language == "Russian") return {RUSSIAN_FONT, -1, true};
    return {DEFAULT_FONT, 10, false};
}

void TextLabelLocalization::start() {
    label = gameObject().getComponent<engine::TextMesh>();
    if (!label) labelUI = gameObject().getComponent<engine::UIText>();
    if (!label && !labelUI) {
        engine::Log::warning(gameObject().path() + ": TextLabelLocalization has no text to show");
        return;
    }
    engine::Engine* e = engine();
    if (!e) return;
    const std::string language = LanguageCodes::getLanguage(*e);
    const FontChoice font = fontFor(language);
    std::string& fontName = label ? label->font : labelUI->font;
    int& fontSize = label ? label->fontSize : labelUI->fontSize;
    fontName = font.font;
    // A size of 40 becomes 50 with the default font and 38 with the built-in one; the floor guards
    // small sizes.
    fontSize = std::max(MIN_FONT_SIZE, fontSize + font.sizeChange);
    if (font.moveDown) moveDownInOwnSpace(transform(), RUSSIAN_DROP);
    initialFontSize = fontSize;
    TextLocalization::LoadLanguage(*e, language);
    if (label)
        wrapTextMesh(label.get(), TextLocalization::GetText(*e, label->text), lebelLenght);
    else
        labelUI->text = TextLocalization::GetText(*e, labelUI->text);
}

void TextLabelLocalization::wrapTextMesh(engine::TextMesh* mesh, std::string_view text,
                                         float rowLength) {
    if (!mesh) return;
    // text must not be a view of mesh->text, which is emptied here; start passes the separate
    // string that GetText returns.
    mesh->text.clear();
    const std::vector<std::string_view> words = split(text, ' ');
    for (size_t i = 0; i < words.size(); ++i) {
        // Kept for undoing the append: if "New game" proves too wide, "New " is trimmed and the
        // text becomes "New", a line break and "game ". A first word that is too wide gets no
        // break before it.
        const std::string previous = mesh->text;
        mesh->text.append(words[i]);
        if (i + 1 < words.size()) mesh->text.push_back(' ');
        if (rowLength > 0 && rowLength < renderedHalfWidth(*mesh)) {
            std::string rebuilt(trimEnd(previous));
            if (!previous.empty()) rebuilt.push_back('\n');
            rebuilt.append(words[i]).push_back(' ');
            mesh->text = std::move(rebuilt);
        }
    }
    dynamicFontSize(mesh, longestRow(mesh->text));
}

void TextLabelLocalization::dynamicFontSize(engine::TextMesh* mesh, int longestRowLength) {
    if (!mesh) return;
    const auto* owner = mesh->gameObject().getComponent<TextLabelLocalization>();
    if (!owner || owner->maxLettersPerRow <= 0) return;
    // Resetting first keeps repeated calls from shrinking the font further each time.
    mesh->fontSize = owner->initialFontSize;
    const double limit = owner->maxLettersPerRow;
    if (longestRowLength <= limit) return;
    // One point per 2.5 % of overflow; the epsilon keeps exact ratios from truncating one low.
    const double drop = (longestRowLength / limit * 100.0 - 100.0) / 2.5 + 1e-9;
    // With a limit of 20, a row of 25 is 25 % over, which takes off 10 points: 40 becomes 30.
    const double lowered = owner->initialFontSize - std::floor(drop);
    // The floor is applied before the cast, since a very large drop could leave the range of int.
    mesh->fontSize = static_cast<int>(std::max<double>(MIN_FONT_SIZE, lowered));
}

float TextLabelLocalization::renderedHalfWidth(const engine::TextMesh& mesh) {
    // The absolute value keeps a mirrored object, with negative x scale, from giving a negative
    // width that would never wrap.
    return mesh.measureWidth() * std::fabs(mesh.transform().lossyScale().x) / 2;
}

int TextLabelLocalization::characterCount(std::string_view text) {
    return engine::utf8CharacterCount(text);
}

}  // namespace Brightfold
