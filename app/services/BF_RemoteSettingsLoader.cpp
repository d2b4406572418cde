/*
 * Keeps one remote JSON document per settings key: a checked copy in memory, the same text in the
 * settings store, and a download that replaces both. LoadJson() waits for a connection and then
 * starts download() as a routine on the calling component. Text from the store, from the network
 * or from a caller passes the same check, and a download or a new text that fails it replaces
 * nothing. The state lives in Core, which the loader owns and a running download shares;
 * LoadJson() needs the adapter to exist first.
 */
#include "app/services/BF_RemoteSettingsLoader.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/services/BF_Helper.h"
#include "app/services/BF_HelperToCommonUtilsAdapter.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/platform/WebCall.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

// Shared with waiting actions and download routines, which may outlive the loader object.
struct BF_RemoteSettingsLoader::Core {
    std::string url;
    std::string key;
    Validator validator;
    // Unset means the store has not been read yet; EMPTY_JSON means it was read and held nothing
    // usable, so it is not read again.
    std::optional<std::string> cached;
    LoadState state = LoadState::Idle;

    // Returns the reason the text is unusable, empty when it is usable; doc is filled once parsing
    // succeeds, even if the validator then refuses it. Without a validator any JSON object within
    // the size and depth limits passes.
    std::string check(std::string_view text, nlohmann::json& doc) const {
        std::string why;
        if (!ParseDocument(text, doc, why)) return why;
        return validator ? validator(doc) : std::string();
    }
    void note(engine::Engine& engine, const char* result, const std::string& reason) const {
        engine.trace()
            .event("remote_document")
            .str("key", key)
            .str("result", result)
            .str("reason", reason)
            .end();
    }
};

namespace {

// Why the adapter's response rule failed a response, for the log line.
std::string failureReason(const engine::WebResult& r) {
    if (!r.error.empty()) return r.error;
    if (r.body.empty()) return "empty body";
    if (r.body.find("<Error>") != std::string::npos) return "the service answered an error";
    return "no connection";
}

}  // namespace

engine::Routine BF_RemoteSettingsLoader::download(engine::Engine& engine,
                                                  std::shared_ptr<Core> core, Callback onComplete) {
    BF_Helper* helper = BF_Helper::I(engine);
    if (!helper) {
        core->state = LoadState::Failed;
        co_return;
    }
    if (!engine::ServiceHosts::isWebBase(core->url)) {  // no host configured: nothing to ask
        core->state = LoadState::Failed;
        core->note(engine, "failed", "no address");
        engine::Log::warning("Remote settings: no address for " + core->key + "; keeping it");
        co_return;
    }
    core->state = LoadState::Downloading;
    engine::Network& net = engine.room<engine::Network>();
    engine::WebCall call(net);
    call.get(core->url + helper->GetRemoteWebcallParameters(), net.documentOptions);
    while (!call.done()) co_await engine::nextFrame();

    // The adapter can be destroyed in the frames spent waiting, so the pointer from before the
    // wait is not used again.
    helper = BF_Helper::I(engine);
    auto fail = [&](const std::string& why) {
        core->state = LoadState::Failed;
        core->note(engine, "failed", why);
        engine::Log::warning("Remote settings: " + core->url + " gave no usable document (" + why +
                             "); keeping " + core->key);
    };
    if (!helper || helper->ReceivedResponseError(call.result())) {
        fail(failureReason(call.result()));
        co_return;
    }
    nlohmann::json doc;
    if (const std::string why = core->check(call.result().body, doc); !why.empty()) {
        fail(why);
        co_return;
    }
    // Stores the parsed document written out again, not the bytes received: { "a" : 1 } becomes
    // {"a":1}.
    core->cached = doc.dump();
    engine.settings().setString(core->key, *core->cached);
    core->state = LoadState::Stored;
    core->note(engine, "stored", "");
    // Runs last, so a callback that asks for the cached text already gets the new one; a failed
    // download never calls it.
    if (onComplete) onComplete(*core->cached);
}

BF_RemoteSettingsLoader::BF_RemoteSettingsLoader() : core_(std::make_shared<Core>()) {}

BF_RemoteSettingsLoader::BF_RemoteSettingsLoader(std::string requestURL,
                                                 std::string storedSettingsJsonKey,
                                                 Validator validator)
    : BF_RemoteSettingsLoader() {
    core_->url = std::move(requestURL);
    core_->key = std::move(storedSettingsJsonKey);
    core_->validator = std::move(validator);
}

std::string BF_RemoteSettingsLoader::RequestURL() const { return core_->url; }
void BF_RemoteSettingsLoader::SetRequestURL(std::string url) { core_->url = std::move(url); }
std::string BF_RemoteSettingsLoader::StoredSettingsJsonKey() const { return core_->key; }
void BF_RemoteSettingsLoader::SetStoredSettingsJsonKey(std::string key) {
    core_->key = std::move(key);
    // The text in memory belonged to the old key; the next CachedSettingsJSON() reads the new one.
    core_->cached.reset();
}
void BF_RemoteSettingsLoader::SetValidator(Validator validator) {
    core_->validator = std::move(validator);
}
BF_RemoteSettingsLoader::LoadState BF_RemoteSettingsLoader::State() const { return core_->state; }

bool BF_RemoteSettingsLoader::ParseDocument(std::string_view text, nlohmann::json& out,
                                            std::string& why) {
    // Measured before parsing, so an oversized text costs no parse; exactly kMaxStoredBytes still
    // passes. out is written on success only.
    if (text.size() > kMaxStoredBytes) {
        why = "larger than " + std::to_string(kMaxStoredBytes) + " bytes";
        return false;
    }
    auto doc = engine::JsonReader::parse(text, why, kMaxDepth);
    if (!doc) return false;
    if (!doc->is_object()) {
        why = "not a JSON object";
        return false;
    }
    out = std::move(*doc);
    return true;
}

std::string BF_RemoteSettingsLoader::CachedSettingsJSON(engine::Engine& engine) {
    if (core_->cached) return *core_->cached;
    // Set before the store is looked at, so the early returns below all give EMPTY_JSON and later
    // calls skip the store.
    core_->cached = EMPTY_JSON;
    if (!engine.settings().hasKey(core_->key)) return *core_->cached;
    const std::string stored = engine.settings().getString(core_->key, EMPTY_JSON);
    nlohmann::json doc;
    if (const std::string why = core_->check(stored, doc); !why.empty()) {
        engine::Log::warning("Remote settings: the stored " + core_->key + " is unusable (" + why +
                             "); using the defaults");
        return *core_->cached;
    }
    core_->cached = doc.dump();
    return *core_->cached;
}

bool BF_RemoteSettingsLoader::SetCachedSettingsJSON(engine::Engine& engine, std::string_view json) {
    nlohmann::json doc;
    if (const std::string why = core_->check(json, doc); !why.empty()) {
        engine::Log::warning("Remote settings: not storing " + core_->key + " (" + why + ")");
        return false;
    }
    core_->cached = doc.dump();
    engine.settings().setString(core_->key, *core_->cached);
    return true;
}

void BF_RemoteSettingsLoader::LoadJson(engine::Component& caller, Callback onCompleteCallback) {
    engine::Engine* e = caller.engine();
    BF_HelperToCommonUtilsAdapter* helper = e ? BF_Helper::I(*e) : nullptr;
    if (!helper) {
        engine::Log::error("Remote settings: no service adapter yet; " + core_->key +
                           " is not downloaded");
        return;
    }
    core_->state = LoadState::WaitingForConnection;
    // The action may still be waiting after the loader or its owner is gone. Weak handles let it
    // find out and do nothing; a strong one would keep the Core alive just for it.
    std::weak_ptr<Core> weak = core_;
    engine::Ref<engine::Component> owner(caller);
    helper->WhenInternetConnectionAvailable(
        [weak, owner, cb = std::move(onCompleteCallback)] {
            auto core = weak.lock();
            engine::Component* c = owner.get();
            if (!core || !c) return;  // the owner went while it waited
            // The routine shares ownership of the Core, so it can finish even if the loader is
            // reassigned meanwhile. It reads URL, key and validator from there, so setters called
            // during the wait still count.
            c->startRoutine(download(*c->engine(), core, cb));
        },
        2, "");
}

}  // namespace Brightfold
