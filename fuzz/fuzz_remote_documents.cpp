// Feeds arbitrary bytes to the readers of the maker's remote documents: as a downloaded body,
// as the stored copy of the last good document, and to both value objects. Traps when a reader
// keeps or hands on something that is not a document (every kept copy must parse again as a JSON
// object) or when the two ways of judging a text disagree.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/services/BF_ChildProtectionSettingsVO.h"
#include "app/services/BF_GeneralSettingsVO.h"
#include "app/services/BF_RemoteSettingsLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

using Brightfold::BF_ChildProtectionSettingsVO;
using Brightfold::BF_GeneralSettingsVO;
using Brightfold::BF_RemoteSettingsLoader;

namespace {

constexpr const char* kKey = "cached_remote_settings_json";

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// A kept copy is always an object that reads back as itself.
void checkKept(const std::string& text) {
    nlohmann::json doc;
    std::string why;
    check(BF_RemoteSettingsLoader::ParseDocument(text, doc, why));
    check(doc.dump() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = [] {
        engine::Log::setEcho(false);
        return new engine::Engine();  // one engine for the run: its settings hold the copies
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    nlohmann::json doc;
    std::string why;
    const bool parsed = BF_RemoteSettingsLoader::ParseDocument(text, doc, why);
    check(parsed || !why.empty());
    if (parsed) checkKept(doc.dump());

    // The stored copy: an unusable one reads as the empty document.
    engine->settings().setString(kKey, text);
    BF_RemoteSettingsLoader stored("http://127.0.0.1:9/none", kKey, &BF_GeneralSettingsVO::Check);
    const std::string cached = stored.CachedSettingsJSON(*engine);
    checkKept(cached);
    const bool usable = parsed && BF_GeneralSettingsVO::Check(doc).empty();
    check(cached == (usable ? doc.dump() : std::string(BF_RemoteSettingsLoader::EMPTY_JSON)));

    // Writing keeps only what reading accepts.
    BF_RemoteSettingsLoader written("http://127.0.0.1:9/none", kKey,
                                    &BF_ChildProtectionSettingsVO::Check);
    const bool kept = written.SetCachedSettingsJSON(*engine, text);
    check(kept == (parsed && BF_ChildProtectionSettingsVO::Check(doc).empty()));
    if (kept) checkKept(engine->settings().getString(kKey));

    const BF_GeneralSettingsVO general = BF_GeneralSettingsVO::CreateSettingsVOFromJson(text);
    if (!usable) check(general.crosspromo_enabled);
    const BF_ChildProtectionSettingsVO protection =
        BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(text);
    check(!general.ToString().empty() && !protection.ToString().empty());
    return 0;
}
