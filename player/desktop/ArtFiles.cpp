/*
 * Turns a sprite reference into a relative path, then searches the content folder for it. Hits and
 * misses are both kept, so a file added later under a path already asked for stays unseen.
 */
#include "player/desktop/ArtFiles.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/SpriteToolkit.h"
#include "engine/resources/Resources.h"

namespace player {

std::optional<std::string> ArtFiles::forSprite(const std::string& sprite) {
    if (const size_t slash = sprite.find('/'); slash != std::string::npos) {
        const std::string_view ref(sprite);
        auto& toolkit = engine_.room<engine::SpriteToolkit>();
        // A prefix that names no collection is taken as a folder, so "a/b" then goes on whole as a
        // resource path.
        if (toolkit.collectionIfPresent(ref.substr(0, slash)))
            return below(toolkit.artFile(ref.substr(0, slash), ref.substr(slash + 1)));
    }
    return below(sprite);
}

std::optional<std::string> ArtFiles::below(const std::string& relative) {
    if (relative.empty()) return std::nullopt;
    const std::filesystem::path dir = engine_.resources().contentDir();
    const std::string key = dir.string() + "|" + relative;
    if (auto it = known_.find(key); it != known_.end()) return it->second;
    std::optional<std::string> found;
    for (const std::string& candidate : {relative, relative + ".png", relative + ".jpg"}) {
        // With the error code, a failed file check counts as no file and does not throw.
        std::error_code ec;
        if (engine::Resources::isSafePath(candidate) &&
            std::filesystem::is_regular_file(dir / candidate, ec)) {
            found = (dir / candidate).string();
            break;
        }
    }
    return known_[key] = found;
}

}  // namespace player
