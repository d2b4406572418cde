/*
 * Builds a collection from a JSON document and answers lookups by sprite name. parse checks the
 * outer shape and hands each entry to readSprite, which reports problems as text, empty meaning
 * success. The first problem ends the whole parse, so a caller gets a complete collection or none.
 */
#include "engine/render/SpriteCollection.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

std::string readSprite(const json& e, SpriteDefinition& out) {
    if (!e.is_object()) return "a sprite must be an object";
    auto name = e.find("name");
    // The order matters: get_ref throws on a value that is not a string, so the type is tested
    // first.
    if (name == e.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return "a sprite needs a name";
    out.name = name->get<std::string>();
    if (auto s = e.find("size"); s != e.end()) {
        if (auto err = readField(*s, out.size); !err.empty()) return out.name + ".size: " + err;
        // Zero is allowed; a sprite without a size keeps the default of 1 by 1.
        if (out.size.x < 0 || out.size.y < 0) return out.name + ".size: negative";
    }
    if (auto f = e.find("file"); f != e.end())
        if (auto err = readField(*f, out.file); !err.empty()) return out.name + ".file: " + err;
    if (auto fs = e.find("files"); fs != e.end()) {
        if (!fs->is_object()) return out.name + ".files: expected an object of texts";
        for (auto& [platform, path] : fs->items()) {
            if (!path.is_string()) return out.name + ".files." + platform + ": expected a text";
            out.files[platform] = path.get<std::string>();
        }
    }
    return {};
}

}  // namespace

std::optional<SpriteCollection> SpriteCollection::parse(std::string name, const json& doc,
                                                        std::string* error) {
    auto fail = [&](std::string why) -> std::optional<SpriteCollection> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("expected an object");
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) return fail("expected \"sprites\": [...]");
    SpriteCollection c;
    c.name_ = std::move(name);
    for (auto& e : *list) {
        SpriteDefinition d;
        if (auto err = readSprite(e, d); !err.empty()) return fail(err);
        // find returns the first match, so a second sprite of the same name could never be
        // reached.
        if (c.find(d.name)) return fail("sprite \"" + d.name + "\" appears twice");
        c.sprites_.push_back(std::move(d));
    }
    return c;
}

// The pointer leads into the collection's own vector, so it must not outlive the collection.
const SpriteDefinition* SpriteCollection::find(std::string_view sprite) const {
    for (auto& s : sprites_)
        if (s.name == sprite) return &s;
    return nullptr;
}

std::string SpriteCollection::artFile(const SpriteDefinition& sprite, std::string_view platform) {
    // A sprite with art for "2x" alone gives that file for "2x" and falls back to the general file
    // for "1x".
    if (auto it = sprite.files.find(std::string(platform)); it != sprite.files.end())
        return it->second;
    return sprite.file;
}

}  // namespace engine
