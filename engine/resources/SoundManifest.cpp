/*
 * Fills a table of clip lengths from a JSON manifest and answers lookups from it.
 */
#include "engine/resources/SoundManifest.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

bool SoundManifest::parse(std::string_view text, std::string_view fileName) {
    std::string why;
    const auto doc = JsonReader::parse(text, why);
    if (!doc) {
        Log::error(std::string(fileName) + ": " + why);
        return false;
    }
    if (!doc->is_object() || !doc->contains("clips") || !(*doc)["clips"].is_object()) {
        Log::error(std::string(fileName) + ": expected {\"clips\": {path: seconds}}");
        return false;
    }
    // A bad clip is logged and skipped without failing the parse; a good one overwrites the same
    // path if it is already in the table.
    for (auto& [path, len] : (*doc)["clips"].items()) {
        if (!len.is_number() || len.get<double>() < 0) {
            Log::error(std::string(fileName) + ": clip \"" + path + "\": length must be a number");
            continue;
        }
        clips_[path] = len.get<float>();
    }
    return true;
}

// Nullopt means the clip is not listed, which differs from a listed length of 0.
std::optional<float> SoundManifest::length(std::string_view path) const {
    auto it = clips_.find(std::string(path));
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
