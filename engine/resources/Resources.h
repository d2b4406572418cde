#pragma once
// Resources by path below the content folder: texts, JSON documents (templates, scenes),
// skeleton data and the sound manifest. Paths are "/"-separated and relative; anything that could
// leave the content folder is refused.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/SoundManifest.h"

namespace engine {

class SkeletonData;

class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);
    const std::filesystem::path& contentDir() const { return dir_; }

    static bool isSafePath(std::string_view path);
    // The file for a resource path: the path itself, or with ".txt" or ".json" added.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    std::optional<std::string> text(std::string_view path) const;
    // A parsed JSON document (JsonReader's depth limit), cached; null (with the reason in error)
    // when missing or malformed.
    const nlohmann::json* json(std::string_view path, std::string* error = nullptr);
    // content/skeletons/<name>.json, cached; null (logged) when missing or malformed.
    std::shared_ptr<const SkeletonData> skeleton(std::string_view name);
    // content/sounds/manifest.json, read once.
    const SoundManifest& sounds();

private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::unique_ptr<SoundManifest> sounds_;
};

}  // namespace engine
