#pragma once
// One reusable text builder per engine and chainable shortcuts to fill, log and empty a builder.
// Every call returns the builder it was given.
#include <concepts>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace Brightfold {

class BF_StringBuilderHelper {
public:
    BF_StringBuilderHelper() = delete;

    // The engine's shared builder.
    static std::string& SB(engine::Engine& engine);

    static std::string& Flush(std::string& sb);
    static std::string& Log(std::string& sb);
    static std::string& LogWarning(std::string& sb);
    static std::string& LogError(std::string& sb);

    // One text ends the line; two to eight texts are appended as they are.
    static std::string& AppendStrings(std::string& sb, std::string_view s1);
    template <class... S>
    requires(sizeof...(S) >= 2 && sizeof...(S) <= 8 &&
             (std::convertible_to<const S&, std::string_view> &&
              ...)) static std::string& AppendStrings(std::string& sb, const S&... texts) {
        (sb.append(std::string_view(texts)), ...);
        return sb;
    }

    // The texts, then the last one followed by a line break (one to eight texts in all).
    template <class... S>
    requires(sizeof...(S) >= 1 && sizeof...(S) <= 8 &&
             (std::convertible_to<const S&, std::string_view> &&
              ...)) static std::string& AppendStringsLine(std::string& sb, const S&... texts) {
        (sb.append(std::string_view(texts)), ...);
        sb.push_back('\n');
        return sb;
    }
};

}  // namespace Brightfold
