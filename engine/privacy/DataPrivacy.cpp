#include "engine/privacy/DataPrivacy.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"

namespace engine {

DataPrivacy& DataPrivacy::of(Engine& engine) { return engine.room<DataPrivacy>(); }

DataPrivacy::DataPrivacy(Engine& engine) : engine_(engine) {
    engine.addPhaseHook(Phase::Input, [this] { deliver(); });
}

void DataPrivacy::setOptOut(bool optOut) {
    optOut_ = optOut;
    // An opted-out user's events are not collected at all.
    Analytics::of(engine_).setEnabled(!optOut);
}

std::string DataPrivacy::pageAddress() const {
    return page_.empty() ? ServiceHosts::of(engine_).address("privacy_page") : page_;
}

void DataPrivacy::fetchOptOutStatus(StatusCallback onAnswer) {
    if (!onAnswer) return;
    pending_.push_back([this, onAnswer = std::move(onAnswer)] { onAnswer(optOut_); });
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
    for (auto& answer : now) answer();
}

}  // namespace engine
