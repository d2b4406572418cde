#pragma once
// The data-privacy service of one engine: the user's analytics opt-out status and the address of
// the user's data-privacy page, each answered through a callback at the start of a later frame
// (as a platform service answers), never inside the call.
//
// This is the local implementation: the status lives on the device, in the stored setting
// "data_privacy_opt_out" (1 when opted out), so the choice holds across runs; while it is set the
// engine's analytics records nothing. The page address is the setting "privacy_page" of
// config/services.json unless setPageAddress() gave one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class DataPrivacy {
public:
    using StatusCallback = std::function<void(bool optOut)>;
    using UrlCallback = std::function<void(const std::string& url)>;
    using FailureCallback = std::function<void(const std::string& reason)>;

    explicit DataPrivacy(Engine& engine);
    DataPrivacy(const DataPrivacy&) = delete;
    DataPrivacy& operator=(const DataPrivacy&) = delete;

    void fetchOptOutStatus(StatusCallback onAnswer);
    void fetchPrivacyUrl(UrlCallback onSuccess, FailureCallback onFailure);

    static constexpr const char* kOptOutKey = "data_privacy_opt_out";
    bool optOut() const;
    // Stored and saved at once.
    void setOptOut(bool optOut);
    // Overrides the configured page; "" goes back to it.
    void setPageAddress(std::string url) { page_ = std::move(url); }
    std::string pageAddress() const;
    std::size_t pendingCount() const { return pending_.size(); }

private:
    void deliver();

    Engine& engine_;
    std::string page_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
