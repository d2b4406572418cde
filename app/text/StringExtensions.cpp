/*
 * Builds rich-text tagged strings and holds a few helpers that capitalise, replace and split text.
 * The colour operations share one path, color and then wrap, while bold, italic and size go to
 * wrap directly. Splitting rests on a search that ignores letter case and leaves the check for
 * word boundaries to its caller. No state is kept between calls, and the results are new strings
 * that do not refer to the arguments.
 */
#include "app/text/StringExtensions.h"

#include <cctype>

namespace Brightfold {

namespace {

std::string wrap(std::string_view open, std::string_view text, std::string_view close) {
    std::string out;
    out.reserve(open.size() + text.size() + close.size());
    out.append(open).append(text).append(close);
    return out;
}

// hex is put in the tag as given, after a #, so callers pass bare digits.
std::string color(std::string_view text, std::string_view hex) {
    return wrap("<color=#" + std::string(hex) + ">", text, "</color>");
}

unsigned char lower(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Where word occurs in sentence from `from` on, letter case ignored.
size_t findIgnoringCase(std::string_view sentence, std::string_view word, size_t from) {
    // The bound keeps i + k inside the sentence; a start too near the end gives npos. An empty
    // word would match at from, so SplitAtWord rules it out first.
    for (size_t i = from; i + word.size() <= sentence.size(); ++i) {
        size_t k = 0;
        while (k < word.size() && lower(sentence[i + k]) == lower(word[k])) ++k;
        if (k == word.size()) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string StringExtensions::Colored(std::string_view text, std::string_view hex8Digits) {
    return color(text, hex8Digits);
}
std::string StringExtensions::Green(std::string_view t) { return color(t, "008000ff"); }
std::string StringExtensions::Orange(std::string_view t) { return color(t, "ffa500ff"); }
std::string StringExtensions::Blue(std::string_view t) { return color(t, "0000ffff"); }
std::string StringExtensions::Red(std::string_view t) { return color(t, "ff0000ff"); }
std::string StringExtensions::Yellow(std::string_view t) { return color(t, "ffff00ff"); }
std::string StringExtensions::Magenta(std::string_view t) { return color(t, "ff00ffff"); }
std::string StringExtensions::Grey(std::string_view t) { return color(t, "808080ff"); }
std::string StringExtensions::LightBlue(std::string_view t) { return color(t, "add8e6ff"); }
std::string StringExtensions::Navy(std::string_view t) { return color(t, "000080ff"); }
std::string StringExtensions::Teal(std::string_view t) { return color(t, "008080ff"); }
std::string StringExtensions::Black(std::string_view t) { return color(t, "00000000"); }
std::string StringExtensions::LoadingModuleColor(std::string_view t) {
    return color(t, "7DFEC7FF");
}
std::string StringExtensions::Bold(std::string_view t) { return wrap("<b>", t, "</b>"); }
std::string StringExtensions::Italic(std::string_view t) { return wrap("<i>", t, "</i>"); }
std::string StringExtensions::Size(std::string_view t, int size) {
    return wrap("<size=" + std::to_string(size) + ">", t, "</size>");
}

std::string StringExtensions::FirstLetterToUpper(std::string_view text) {
    std::string out(text);
    // The first byte alone is changed, or none in an empty text. In the C locale a first character
    // of several UTF-8 bytes stays as it is.
    const size_t upTo = out.size() < 2 ? out.size() : 1;
    for (size_t i = 0; i < upTo; ++i)
        out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
    return out;
}

std::string StringExtensions::ReplaceFirstOccurrence(std::string_view source, std::string_view find,
                                                     std::string_view replace) {
    // Searching for an empty string would report position 0 and put replace in front of the
    // source, so an empty find counts as absent.
    const size_t at = find.empty() ? std::string_view::npos : source.find(find);
    std::string out(source);
    if (at != std::string_view::npos) out.replace(at, find.size(), replace);
    return out;
}

std::string StringExtensions::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                    std::string_view replace) {
    // Here an empty find would match at the end of the source, so it is ruled out as well.
    const size_t at = find.empty() ? std::string_view::npos : source.rfind(find);
    std::string out(source);
    if (at != std::string_view::npos) out.replace(at, find.size(), replace);
    return out;
}

std::optional<std::vector<std::string>> StringExtensions::SplitAtWord(std::string_view sentence,
                                                                      std::string_view word,
                                                                      int maxSubstringCount) {
    constexpr int kMaxOccurrences = 40;
    if (word.empty()) return std::nullopt;
    if (sentence.size() == word.size() && findIgnoringCase(sentence, word, 0) == 0)
        return std::nullopt;
    std::vector<std::string> parts;
    // A limit below 1 counts as 1, which allows no cut.
    const size_t maxParts = maxSubstringCount < 1 ? 1 : static_cast<size_t>(maxSubstringCount);
    size_t partStart = 0, from = 0;
    bool found = false;
    for (int seen = 0; seen < kMaxOccurrences; ++seen) {
        const size_t at = findIgnoringCase(sentence, word, from);
        if (at == std::string_view::npos) break;
        found = true;
        // Going on one byte after the hit lets a rejected match be followed by one that overlaps
        // it.
        from = at + 1;
        const size_t end = at + word.size();
        // For "and" in "Sandy and wet" the hit at 1 has letters beside it and is passed over; the
        // hit at 6 cuts off "Sandy " and leaves " wet".
        const bool standalone = (at == 0 || !isLetter(sentence[at - 1])) &&
                                (end == sentence.size() || !isLetter(sentence[end]));
        // The + 1 keeps a place for the rest of the sentence: a limit of 3 allows two cuts.
        // Skipped hits still count toward kMaxOccurrences.
        if (!standalone || parts.size() + 1 >= maxParts) continue;
        parts.emplace_back(sentence.substr(partStart, at - partStart));
        partStart = from = end;
    }
    if (!found) return std::nullopt;
    parts.emplace_back(sentence.substr(partStart));
    return parts;
}

}  // namespace Brightfold
