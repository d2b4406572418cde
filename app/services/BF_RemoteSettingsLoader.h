#pragma once
// Fetches one of the maker's small JSON documents once a connection exists, keeps the last good
// copy in stored settings (as JSON text under StoredSettingsJsonKey) and hands it to its owner.
// A copy that is not a usable document (bad JSON, invalid UTF-8, nesting past kMaxDepth, not an
// object, or refused by the owner's validator) is logged and never stored or handed on, so the
// stored copy or the defaults stay in force.
//
//   loader = BF_RemoteSettingsLoader(URL(e), STORED_SETTINGS_KEY, &BF_GeneralSettingsVO::Check);
//   apply(loader.CachedSettingsJSON(e));
//   loader.LoadJson(*this, [this](const std::string& json) { apply(json); });
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace Brightfold {

class BF_RemoteSettingsLoader {
public:
    using Callback = std::function<void(const std::string& json)>;
    // The reason a parsed document is unusable for its owner; empty when it is fine.
    using Validator = std::function<std::string(const nlohmann::json& document)>;
    enum class LoadState { Idle, WaitingForConnection, Downloading, Stored, Failed };

    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxStoredBytes = 1024 * 1024;
    static constexpr const char* EMPTY_JSON = "{}";

    BF_RemoteSettingsLoader();
    BF_RemoteSettingsLoader(std::string requestURL, std::string storedSettingsJsonKey,
                            Validator validator = {});

    // The endpoint without query, and the stored-settings key of the last good copy.
    std::string RequestURL() const;
    void SetRequestURL(std::string url);
    std::string StoredSettingsJsonKey() const;
    void SetStoredSettingsJsonKey(std::string key);
    void SetValidator(Validator validator);

    // The document in memory as JSON text; read from stored settings the first time ("{}" when
    // nothing usable is stored).
    std::string CachedSettingsJSON(engine::Engine& engine);
    // Keeps a document and stores its JSON text; false (logged) when it is not usable.
    bool SetCachedSettingsJSON(engine::Engine& engine, std::string_view json);

    // Waits for a connection through the service adapter, downloads once (endpoint + the remote
    // web-call parameters) on caller's routines, and on a good document stores it and calls
    // back with its JSON text. Failures are logged; nothing is stored and there is no callback.
    void LoadJson(engine::Component& caller, Callback onCompleteCallback);
    LoadState State() const;

    // Parses text as a remote document; false with the reason when it is not one.
    static bool ParseDocument(std::string_view text, nlohmann::json& out, std::string& why);

private:
    struct Core;
    static engine::Routine download(engine::Engine& engine, std::shared_ptr<Core> core,
                                    Callback onComplete);
    std::shared_ptr<Core> core_;
};

}  // namespace Brightfold
