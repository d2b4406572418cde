/*
 * Turns resource paths into files under one content folder and keeps what it has parsed. Lookups
 * go through text(), which asks locate(), which refuses an unacceptable path before touching the
 * disk. Parsed documents and skeletons stay cached as long as this object lives, while plain texts
 * are read afresh on each call.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

Resources::Resources(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the size itself, so a trailing slash gets one more round: "a/" yields
    // "a", then an empty part, and is refused.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const auto part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::locate(std::string_view path) const {
    if (!isSafePath(path)) return std::nullopt;
    // The exact name wins over an added extension, and .json over .txt. With the error_code
    // overload a failed check counts as no file instead of throwing.
    for (const char* ext : {"", ".json", ".txt"}) {
        auto p = dir_ / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    auto file = locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const nlohmann::json* Resources::json(std::string_view path, std::string* error) {
    const std::string key(path);
    // Keyed by the path as given, so "a" and "a.json" are separate entries even for the same file.
    // Failures are not stored, so a later call tries the disk again.
    if (auto it = json_.find(key); it != json_.end()) return it->second.get();
    auto body = text(path);
    if (!body) {
        if (error) *error = "not found";
        return nullptr;
    }
    std::string why;
    auto doc = JsonReader::parse(*body, why);
    if (!doc) {
        if (error) *error = why;
        return nullptr;
    }
    auto& slot = json_[key];
    slot = std::make_unique<nlohmann::json>(std::move(*doc));
    return slot.get();
}

std::shared_ptr<const SkeletonData> Resources::skeleton(std::string_view name) {
    const std::string key(name);
    if (auto it = skeletons_.find(key); it != skeletons_.end()) return it->second;
    const std::string path = "skeletons/" + key;
    auto body = text(path);
    if (!body) {
        Log::error("skeleton \"" + key + "\" not found (" + path + ".json)");
        return nullptr;
    }
    std::string error;
    auto data = SkeletonData::parse(*body, path + ".json", &error);
    if (!data) {
        Log::error(error);
        return nullptr;
    }
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    skeletons_[key] = shared;
    return shared;
}

const SoundManifest& Resources::sounds() {
    if (!sounds_) {
        // Stored before reading, so a missing or malformed manifest leaves an empty one and is not
        // tried again.
        sounds_ = std::make_unique<SoundManifest>();
        if (auto body = text("sounds/manifest.json")) sounds_->parse(*body, "sounds/manifest.json");
    }
    return *sounds_;
}

}  // namespace engine
