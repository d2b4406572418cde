#pragma once
// Outside text in a message: in double quotes, cut short when long, so one bad line of a script
// or a profile never floods the terminal.
#include <string>
#include <string_view>

namespace runner {

constexpr size_t kMaxQuotedBytes = 60;

inline std::string inQuotes(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kMaxQuotedBytes)) + "...\"";
}

}  // namespace runner
