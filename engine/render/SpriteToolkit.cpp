/*
 * Loads sprite collections on first request and keeps them for the toolkit's life, so the pointers
 * handed out stay good that long. Both public lookups go through load and differ in how they treat
 * a collection that cannot be found.
 */
#include "engine/render/SpriteToolkit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::string SpriteToolkit::artFile(std::string_view collectionName, std::string_view sprite) {
    const SpriteCollection* c = collection(collectionName);
    const SpriteDefinition* d = c ? c->find(sprite) : nullptr;
    return d ? SpriteCollection::artFile(*d, platform_) : std::string();
}

bool SpriteToolkit::setAssetPlatform(std::string_view platform) {
    if (platform != "1x" && platform != "2x") {
        Log::warning("SpriteToolkit: unknown asset platform \"" + std::string(platform) +
                     "\" (expected 1x or 2x)");
        return false;
    }
    // Setting the current platform again succeeds without a trace event.
    if (platform_ != platform) {
        platform_ = std::string(platform);
        engine_.trace().event("asset_platform").str("platform", platform_).end();
    }
    return true;
}

const SpriteCollection* SpriteToolkit::load(std::string_view name, bool logMissing) {
    // A remembered null is returned here too, so a collection that failed is neither read nor
    // logged again.
    if (auto it = collections_.find(name); it != collections_.end()) return it->second.get();
    const std::string path = "sprites/" + std::string(name);
    Resources& res = engine_.resources();
    if (!Resources::isSafePath(path) || !res.locate(path)) {
        if (!logMissing) return nullptr;  // not remembered: a later asking may want the log line
        Log::warning("SpriteToolkit: no sprite collection \"" + std::string(name) + "\"");
        collections_.emplace(std::string(name), nullptr);
        return nullptr;
    }
    std::string error;
    const nlohmann::json* doc = res.json(path, &error);
    std::optional<SpriteCollection> parsed;
    if (doc) parsed = SpriteCollection::parse(std::string(name), *doc, &error);
    if (!parsed) Log::error("SpriteToolkit: " + path + ".json: " + error);
    // Indexing creates the entry even when parsing failed, and the null left in it is what
    // remembers the failure. A malformed file is therefore logged once, even through
    // collectionIfPresent.
    auto& slot = collections_[std::string(name)];
    if (parsed) slot = std::make_unique<SpriteCollection>(std::move(*parsed));
    return slot.get();
}

}  // namespace engine
