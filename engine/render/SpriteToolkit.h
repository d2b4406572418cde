#pragma once
// The 2D sprite toolkit of one engine (engine.room<SpriteToolkit>()): sprite collections by name
// (content/sprites/<name>.json, read once and kept) and the asset platform, "1x" (standard) or
// "2x" (high resolution), that picks each sprite's art file.
// A change of asset platform goes to the trace as "asset_platform".
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteCollection.h"

namespace engine {

class Engine;

class SpriteToolkit {
public:
    explicit SpriteToolkit(Engine& engine) : engine_(engine) {}

    // "1x" or "2x"; anything else is logged and ignored (false).
    bool setAssetPlatform(std::string_view platform);
    // "1x" until set.
    const std::string& assetPlatform() const { return platform_; }
    // A collection by name; null (logged once per name) when missing or malformed.
    const SpriteCollection* collection(std::string_view name) { return load(name, true); }
    // The same without a log line for a collection that has no file.
    const SpriteCollection* collectionIfPresent(std::string_view name) { return load(name, false); }
    // The art file of a sprite for the current asset platform; empty when it has none.
    std::string artFile(std::string_view collection, std::string_view sprite);

private:
    const SpriteCollection* load(std::string_view name, bool logMissing);

    Engine& engine_;
    std::string platform_ = "1x";
    // A null entry remembers a collection that could not be read.
    std::map<std::string, std::unique_ptr<SpriteCollection>, std::less<>> collections_;
};

}  // namespace engine
