#pragma once
// Where the art of a picture is on disk, per engine (engine.room<ArtFiles>()): a collection
// sprite's file for the asset platform, else the resource path itself, tried as it is and as
// .png and .jpg below the content folder. Answers are remembered, since file checks are slow.
#include <map>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace player {

class ArtFiles {
public:
    explicit ArtFiles(engine::Engine& engine) : engine_(engine) {}

    // The file of a sprite ("Collection/sprite" or a resource path); none without art.
    std::optional<std::string> forSprite(const std::string& sprite);

private:
    std::optional<std::string> below(const std::string& relative);

    engine::Engine& engine_;
    std::map<std::string, std::optional<std::string>> known_;  // by content folder and path
};

}  // namespace player
