/*
 * Bounds the nesting with a flat scan of the raw characters, then parses and turns the parser's
 * exceptions into an empty result plus a reason. On success why is left untouched.
 */
#include "engine/core/JsonReader.h"

namespace engine {

bool JsonReader::nestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash hides the next character, so an escaped quote does not end the string
            // and brackets after it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With maxDepth 1, "[[" is refused at its second bracket.
            if (++depth > maxDepth) return false;
        } else if (c == '}' || c == ']') {
            // Mismatched or unclosed brackets are not detected here; the parse reports those.
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> JsonReader::parse(std::string_view text, std::string& why,
                                                int maxDepth) {
    if (!nestingWithin(text, maxDepth)) {
        why = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        why = "not valid JSON at byte " + std::to_string(e.byte);
    } catch (const std::exception& e) {
        why = std::string("could not be read (") + e.what() + ")";
    }
    return std::nullopt;
}

}  // namespace engine
