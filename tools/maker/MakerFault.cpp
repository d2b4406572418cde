/*
 * Keeps one table of fault names and reads it in both directions, so a printed name parses back to
 * the same fault.
 */
#include "tools/maker/MakerFault.h"

#include <array>
#include <utility>

namespace farmbook::tools {

namespace {
// A new fault needs a row here and a larger array size; without a row it prints as "none" and
// reads back as None.
constexpr std::array<std::pair<MakerFault, const char*>, 9> kNames{{
    {MakerFault::None, "none"},
    {MakerFault::Refuse, "refuse"},
    {MakerFault::Stall, "stall"},
    {MakerFault::Status500, "status500"},
    {MakerFault::EmptyBody, "empty"},
    {MakerFault::ErrorBody, "error"},
    {MakerFault::MalformedJson, "malformed"},
    {MakerFault::Truncated, "truncated"},
    {MakerFault::Huge, "huge"},
}};
}  // namespace

const char* toString(MakerFault fault) {
    for (const auto& [f, name] : kNames)
        if (f == fault) return name;
    return "none";
}

// The match is exact, including case, and an unknown name leaves `fault` untouched.
bool parseMakerFault(std::string_view name, MakerFault& fault) {
    for (const auto& [f, n] : kNames) {
        if (name == n) {
            fault = f;
            return true;
        }
    }
    return false;
}

}  // namespace farmbook::tools
