/*
 * Turns script text into a list of Commands, one for each line that holds more than blanks and a
 * comment. A line loses its comment, is split into words, finds its verb in the table, and has its
 * arguments cut and checked by the verb's shape. Each Command carries the Runner method to call,
 * and that method converts its arguments without testing them, so the checks here are what it
 * relies on. Parsing stops at the first bad line, with the commands before it already in the
 * output.
 */
#include "player/runner/Script.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "player/runner/Quoted.h"
#include "player/runner/Runner.h"

namespace runner {

namespace {
// The shape is a contract with the Runner method: every letter yields one entry in args, and the
// method reads them by position. Changing a shape means changing the method with it.
struct Verb {
    const char* name;
    // One letter per argument: n number, d seconds, i frame count, z whole number, w word,
    // k key name, t text (the words the letters after it leave, spaces kept), f a file name
    // (a text).
    const char* shape;
    Command::Action action;
};
constexpr Verb kVerbs[] = {
    {"wait", "d", &Runner::wait},
    {"frames", "i", &Runner::frames},
    {"set", "wt", &Runner::set},
    {"seti", "wz", &Runner::seti},
    {"tap", "t", &Runner::tap},
    {"tap_at", "nn", &Runner::tapAt},
    {"press", "nn", &Runner::press},
    {"move", "nn", &Runner::move},
    {"release", "", &Runner::release},
    {"press2", "nn", &Runner::press2},
    {"move2", "nn", &Runner::move2},
    {"release2", "", &Runner::release2},
    {"drag", "tnnd", &Runner::drag},
    {"key", "k", &Runner::key},
    {"screenshot", "f", &Runner::screenshot},
    {"background", "", &Runner::background},
    {"foreground", "", &Runner::foreground},
    {"quit", "", &Runner::quit},
    {"dump", "t", &Runner::dump},
    {"tilt", "nnn", &Runner::tilt},
};

struct Word {
    size_t begin, end;  // in the line
};

// Yields positions rather than copies, so a text argument can later be cut from the line with its
// inner spacing intact. A carriage return counts as space, so lines ending in CR LF need no
// special care. The casts are needed because isspace is undefined for negative char values.
std::vector<Word> splitWords(const std::string& line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // With trailing blanks the last round finds no letters, and this test keeps it from adding
        // an empty word.
        if (i > start) words.push_back({start, i});
    }
    return words;
}

// The number a word spells, whole word only and finite.
std::optional<double> number(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" leaves end short of the size.
    // An embedded NUL does the same, and "inf" and "nan" are caught by the finiteness test.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Empty when the argument fits its letter, else what is wrong with it.
std::string check(char letter, const std::string& arg) {
    const std::string quoted = inQuotes(arg);
    if (letter == 'w' || letter == 't') return {};
    // The system cuts a name at its first NUL: the file written would be another one.
    if (letter == 'f')
        return arg.find('\0') == std::string::npos ? "" : "the file name holds a NUL byte";
    if (letter == 'k')
        return arg == "back" || arg == "K" || arg == "W" ? "" : quoted + " is not back, K or W";
    const auto v = number(arg);
    if (!v) return quoted + " is not a number";
    // The messages spell the limits out, so a change to kMaxSeconds or kMaxFrames has to be made
    // in their text as well.
    if (letter == 'd' && (*v < 0 || *v > Script::kMaxSeconds))
        return quoted + " is not a number of seconds from 0 to 86400";
    if (letter == 'i' && (*v < 0 || *v > Script::kMaxFrames || std::floor(*v) != *v))
        return quoted + " is not a whole number of frames from 0 to 5184000";
    // The range matters as much as wholeness: seti casts the value to int, which is undefined for
    // one that does not fit.
    if (letter == 'z' && (std::floor(*v) != *v || *v < INT_MIN || *v > INT_MAX))
        return quoted + " is not a whole number";
    return {};
}
}  // namespace

std::optional<std::string> Script::parse(const std::string& text, Script& out) {
    size_t at = 0;
    int lineNo = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        // The last line may lack its newline; at then moves past the end and the loop finishes.
        if (eol == std::string::npos) eol = text.size();
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++lineNo;
        if (eol - at > kMaxLineBytes)
            return "line " + std::to_string(lineNo) + ": longer than " +
                   std::to_string(kMaxLineBytes) + " bytes";
        std::string raw = text.substr(at, eol - at);
        at = eol + 1;
        // A hash starts a comment anywhere in the line, even inside a text, so no argument can
        // contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        const std::vector<Word> words = splitWords(raw);
        if (words.empty()) continue;
        Command c;
        c.line = lineNo;
        c.verb = raw.substr(words[0].begin, words[0].end - words[0].begin);
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (c.verb == v.name) verb = &v;
        if (!verb) return where + "unknown command " + inQuotes(c.verb);
        c.action = verb->action;
        const size_t letters = std::strlen(verb->shape);
        const bool hasText = std::strpbrk(verb->shape, "tf") != nullptr;
        const size_t given = words.size() - 1;
        // Each letter needs at least one word, texts included, which also keeps the subtraction
        // for last below from reaching back before word.
        if (given < letters) return where + c.verb + ": missing argument";
        if (!hasText && given > letters) {
            // The verb is word 0, so the first surplus word sits at letters + 1.
            const Word& w = words[letters + 1];
            return where + c.verb + ": unexpected " +
                   inQuotes(raw.substr(w.begin, w.end - w.begin));
        }
        size_t word = 1;
        for (size_t i = 0; i < letters; ++i) {
            const char letter = verb->shape[i];
            size_t last = word;  // one word, or for text every word the later letters leave
            // For "drag Big Tree 10 20 0.5" there are 6 words and 4 letters, so the text ends at
            // word 6 - 4 = 2 and becomes "Big Tree"; the three numbers then take words 3 to 5.
            if (letter == 't' || letter == 'f') last = words.size() - (letters - i);
            const std::string arg =
                raw.substr(words[word].begin, words[last].end - words[word].begin);
            if (auto err = check(letter, arg); !err.empty()) return where + c.verb + ": " + err;
            c.args.push_back(arg);
            word = last + 1;
        }
        out.commands.push_back(std::move(c));
    }
    return std::nullopt;
}

}  // namespace runner
