#pragma once
// Rich-text tags for coloured log lines and a few small text helpers. Each colour operation wraps
// the text in "<color=#RRGGBBAA>" ... "</color>".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brightfold {

class StringExtensions {
public:
    StringExtensions() = delete;

    static std::string Colored(std::string_view text, std::string_view hex8Digits);
    static std::string Green(std::string_view text);
    static std::string Orange(std::string_view text);
    static std::string Blue(std::string_view text);
    static std::string Red(std::string_view text);
    static std::string Yellow(std::string_view text);
    static std::string Magenta(std::string_view text);
    static std::string Grey(std::string_view text);
    static std::string LightBlue(std::string_view text);
    static std::string Navy(std::string_view text);
    static std::string Teal(std::string_view text);
    static std::string Black(std::string_view text);
    static std::string LoadingModuleColor(std::string_view text);
    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);
    static std::string Size(std::string_view text, int size);

    static bool NullOrEmpty(const std::string* text) { return !text || text->empty(); }
    static bool NullOrEmpty(std::string_view text) { return text.empty(); }
    // Upper-cases the first character (ASCII letters); a text shorter than two characters is
    // upper-cased whole.
    static std::string FirstLetterToUpper(std::string_view text);
    // The source with the first (last) occurrence of find replaced; unchanged without one.
    static std::string ReplaceFirstOccurrence(std::string_view source, std::string_view find,
                                              std::string_view replace);
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                             std::string_view replace);
    // Splits the sentence at standalone occurrences of word (no letter on either side, letter
    // case ignored, at most 40 occurrences looked at) into at most maxSubstringCount parts, the
    // last part keeping the rest. None when word does not occur or is the whole sentence; the
    // whole sentence as one part when word occurs only inside other words.
    static std::optional<std::vector<std::string>> SplitAtWord(std::string_view sentence,
                                                               std::string_view word,
                                                               int maxSubstringCount);
};

}  // namespace Brightfold
