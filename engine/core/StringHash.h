#pragma once
// A hash for maps keyed by std::string that lets them be searched with a std::string_view, so
// a lookup makes no string (use it with std::equal_to<>).
#include <functional>
#include <string_view>

namespace engine {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine
