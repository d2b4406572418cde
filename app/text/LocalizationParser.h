#pragma once
// Reads one localization file: entries of a `string: "key"` line and a `translation: "text"` line
// (each line trimmed first; "\n" in key or text becomes a line break; every other line ignored).
// Faulty lines are logged with the file and line number and skipped; nothing is thrown.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Brightfold {

class LocalizationParser {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Bounds on what one file may hold; a localization file is a few kilobytes.
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;
    static constexpr size_t MAX_LINE_BYTES = 8192;

    LocalizationParser() = delete;

    // Adds the file's entries to table; a key the file repeats keeps its first text. source names
    // the file in log lines. Returns the number of entries added.
    static size_t fill(Table& table, std::string_view text, std::string_view source);

    static bool isValidUtf8(std::string_view s);
    // Replaces each backslash-n pair by a line break.
    static std::string unescape(std::string_view s);
};

}  // namespace Brightfold
