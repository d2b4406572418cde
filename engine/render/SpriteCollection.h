#pragma once
// A named set of sprites (content/sprites/<collection>.json): each sprite's name, its size in
// world units and, optionally, its art file per asset platform.
//
//   {"sprites": [{"name": "ear_grow_35", "size": [0.4, 0.9],
//                 "file": "Sprites/fields/ear_grow_35.png",
//                 "files": {"2x": "Sprites/fields/ear_grow_35@2x.png"}}]}
//
// A sprite without art is still a sprite: the player draws a labelled card of its size.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteDefinition {
    std::string name;
    Vec2 size{1, 1};
    std::string file;                          // art for any platform; may be empty
    std::map<std::string, std::string> files;  // art by asset platform ("1x", "2x")
};

class SpriteCollection {
public:
    // Reads a collection document; nothing (with the reason in error) when it is malformed.
    static std::optional<SpriteCollection> parse(std::string name, const nlohmann::json& doc,
                                                 std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<SpriteDefinition>& sprites() const { return sprites_; }
    const SpriteDefinition* find(std::string_view sprite) const;
    // The art file of a sprite for an asset platform; empty when it has none.
    static std::string artFile(const SpriteDefinition& sprite, std::string_view platform);

private:
    std::string name_;
    std::vector<SpriteDefinition> sprites_;
};

}  // namespace engine
