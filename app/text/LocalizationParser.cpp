/*
 * Fills a key-to-text table from one localization file, line by line. fill cuts the file at line
 * breaks and hands each line to a FileReader, which remembers the open key until a text line
 * closes the entry. Keys and texts go through the same quote check and unescaping, after the raw
 * line has passed the checks for length, NUL bytes and UTF-8. finish has to follow the last line,
 * since a key still open there would otherwise go unreported.
 */
#include "app/text/LocalizationParser.h"

#include <cstdint>
#include <optional>

#include "engine/core/Log.h"

namespace Brightfold {

namespace {

constexpr std::string_view kKeyWord = "string:";
constexpr std::string_view kKeyPrefix = "string: \"";
constexpr std::string_view kTextPrefix = "translation: \"";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr size_t kLoggedTextBytes = 120;

std::string_view trim(std::string_view s) {
    constexpr std::string_view ws = " \t\r\n\v\f";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// A valid UTF-8 text cut to a readable length for a log line, on a character boundary.
std::string forLog(std::string_view s) {
    if (s.size() <= kLoggedTextBytes) return std::string(s);
    // s[end] exists because s is longer than the limit. If a three-byte character starts at byte
    // 119, byte 120 is a continuation byte, so end steps back to 119 and the character is left out
    // whole.
    size_t end = kLoggedTextBytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return std::string(s.substr(0, end)) + "...";
}

class FileReader {
public:
    FileReader(LocalizationParser::Table& table, std::string_view source)
        : table_(table), source_(source) {}

    void line(std::string_view raw, size_t number) {
        number_ = number;
        const std::string_view s = trim(raw);
        // The raw line is checked before its content is used, so blanks at its ends count toward
        // the length limit.
        if (const std::string why = faultOf(raw); !why.empty()) return faultyLine(s, why);
        if (s.starts_with(kKeyPrefix)) return keyLine(s);
        if (s.starts_with(kTextPrefix)) return textLine(s);
        if (s.starts_with(kKeyWord)) faultyLine(s, "expected string: \"key\"; line skipped");
    }

    void finish() {
        if (key_) untranslated();
    }
    size_t added() const { return added_; }

private:
    static std::string faultOf(std::string_view raw) {
        if (raw.size() > LocalizationParser::MAX_LINE_BYTES)
            return "line longer than " + std::to_string(LocalizationParser::MAX_LINE_BYTES) +
                   " bytes skipped";
        if (raw.find('\0') != std::string_view::npos) return "line with a NUL byte skipped";
        if (!LocalizationParser::isValidUtf8(raw)) return "line with invalid UTF-8 skipped";
        return {};
    }

    // A faulty key line still ends the open entry, so the next text cannot land on its key.
    void faultyLine(std::string_view s, const std::string& why) {
        fault(why);
        if (s.starts_with(kKeyWord) && key_) untranslated();
    }

    // The text between the opening quote after the prefix and the closing quote at the end.
    static std::optional<std::string> quoted(std::string_view s, std::string_view prefix) {
        // The size test keeps the opening quote from passing as the closing one when nothing
        // follows it. For string: "Play" the sizes are 14 and 9, so 14 - 9 - 1 = 4 characters
        // remain; quotes inside the text are kept.
        if (s.size() <= prefix.size() || s.back() != '"') return std::nullopt;
        return LocalizationParser::unescape(s.substr(prefix.size(), s.size() - prefix.size() - 1));
    }

    void keyLine(std::string_view s) {
        auto key = quoted(s, kKeyPrefix);
        if (!key) return faultyLine(s, "no closing quote; line skipped");
        if (key->empty()) return faultyLine(s, "empty key; line skipped");
        // The old key must be reported before key_ and keyLine_ are overwritten, as the message
        // uses both.
        if (key_) untranslated();
        key_ = std::move(*key);
        keyLine_ = number_;
    }

    void textLine(std::string_view s) {
        auto text = quoted(s, kTextPrefix);
        // The key stays open here, so a later well-formed text line can still complete the entry.
        if (!text) return fault("no closing quote; line skipped");
        if (!key_) {
            engine::Log::error("couldn't find key of : " + forLog(*text) + where(number_));
            return;
        }
        // emplace leaves an existing entry alone, so keys already in the table when fill was
        // called win too.
        if (table_.emplace(*key_, std::move(*text)).second)
            ++added_;
        else
            engine::Log::warning("repeated key \"" + forLog(*key_) + "\" keeps its first text" +
                                 where(keyLine_));
        key_.reset();
    }

    void untranslated() {
        engine::Log::error("couldn't find translation of : " + forLog(*key_) + where(keyLine_));
        key_.reset();
    }

    void fault(const std::string& what) {
        engine::Log::warning(std::string(source_) + " line " + std::to_string(number_) + ": " +
                             what);
    }

    std::string where(size_t number) const {
        return " (" + std::string(source_) + " line " + std::to_string(number) + ")";
    }

    LocalizationParser::Table& table_;
    std::string_view source_;
    std::optional<std::string> key_;
    size_t keyLine_ = 0;
    size_t number_ = 0;
    size_t added_ = 0;
};

}  // namespace

size_t LocalizationParser::fill(Table& table, std::string_view text, std::string_view source) {
    if (text.size() > MAX_FILE_BYTES) {
        engine::Log::error(std::string(source) + ": larger than " + std::to_string(MAX_FILE_BYTES) +
                           " bytes; not read");
        return 0;
    }
    // A byte order mark left in place would hide a key on the first line, since trim does not
    // remove it.
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    FileReader reader(table, source);
    size_t number = 1;
    while (true) {
        const size_t end = text.find('\n');
        reader.line(text.substr(0, end), number++);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    reader.finish();
    return reader.added();
}

bool LocalizationParser::isValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence must end inside the text; the lead byte of a two-byte character at the very
        // end fails here.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Least code point for each count of extra bytes, which rejects overlong forms: C0 80
        // decodes to 0, below 0x80. E2 82 AC gives 0x20AC, above 0x800, and passes.
        constexpr uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string LocalizationParser::unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Other backslashes are copied as they stand, including one at the end; two backslashes
        // and an n become a backslash and a line break.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace Brightfold
