/*
 * Answers questions about the stored opt-out and the privacy page from a queue of closures. The
 * fetch calls only append to the queue; a hook in the engine's input phase empties it, in the
 * order asked. Each closure reads the setting or the address when it runs, so a change made
 * between asking and answering is what the caller gets.
 */
#include "engine/privacy/DataPrivacy.h"

#include "engine/core/Engine.h"
#include "engine/platform/ServiceHosts.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

DataPrivacy::DataPrivacy(Engine& engine) : engine_(engine) {
    engine.addPhaseHook(Phase::Input, [this] { deliver(); });
}

// A setting never stored reads as 0, so the user is not opted out by default.
bool DataPrivacy::optOut() const { return engine_.settings().getInt(kOptOutKey, 0) == 1; }

void DataPrivacy::setOptOut(bool optOut) {
    engine_.settings().setInt(kOptOutKey, optOut ? 1 : 0);
    // A privacy choice must not wait for the end of the frame to be kept.
    engine_.settings().save();
}

std::string DataPrivacy::pageAddress() const {
    return page_.empty() ? engine_.room<ServiceHosts>().address("privacy_page") : page_;
}

void DataPrivacy::fetchOptOutStatus(StatusCallback onAnswer) {
    if (!onAnswer) return;
    pending_.push_back([this, onAnswer = std::move(onAnswer)] { onAnswer(optOut()); });
}

void DataPrivacy::fetchPrivacyUrl(UrlCallback onSuccess, FailureCallback onFailure) {
    pending_.push_back([this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        const std::string url = pageAddress();
        if (!ServiceHosts::isWebBase(url)) {
            const std::string why = url.empty() ? "no data-privacy page is configured"
                                                : "the data-privacy page is not a web address";
            if (onFailure) onFailure(why);
            return;
        }
        if (onSuccess) onSuccess(url);
    });
}

void DataPrivacy::deliver() {
    // Answers may ask again; those wait for the next frame.
    auto now = std::move(pending_);
    pending_.clear();
    // The loop needs its own vector: an answer that asks again appends to pending_, which could
    // invalidate an iteration over it.
    for (auto& answer : now) answer();
}

}  // namespace engine
