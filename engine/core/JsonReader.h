#pragma once
// The one way JSON text becomes a document, for every file and document the app reads (scenes,
// templates, skeletons, the sound manifest, configuration, stored settings, remote documents).
// Text nested deeper than a depth limit is refused before it is parsed: copying, comparing,
// writing and walking a document recurse once per level, so a deep one would end the process.
//
//   std::string why;
//   if (auto doc = JsonReader::parse(text, why)) use(*doc); else Log::error(file + ": " + why);
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // Levels of arrays and objects; the app's own files nest about a dozen.
    static constexpr int kMaxDepth = 64;

    JsonReader() = delete;

    // The document, or none with why ("not valid JSON at byte 12", "nested deeper than 64
    // levels"). Text that is not valid UTF-8 is not valid JSON.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& why,
                                               int maxDepth = kMaxDepth);
    // Whether arrays and objects nest at most maxDepth levels, strings skipped.
    static bool nestingWithin(std::string_view text, int maxDepth);
};

}  // namespace engine
