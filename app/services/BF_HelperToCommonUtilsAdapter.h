#pragma once
// The one BF_Helper: forwards to CommonUtils, the language codes and the connectivity monitor,
// and keeps the first-launch flag ("FIRST_TIME_LAUNCHED": absent or 1 in the first run, 0 later).
// The first run counts as such until it ends, even across trips to the background; a run killed
// in the background still counts as done.
#include "app/core/EventList.h"
#include "app/services/BF_Helper.h"

namespace Brightfold {

class BF_HelperToCommonUtilsAdapter : public BF_Helper {
public:
    static constexpr const char* OBJECT_NAME = "BF_HelperToCommonUtilsAdapter";

    // Makes the engine's adapter on a persistent object when there is none; the start-up hook.
    static void SelfInit(engine::Engine& engine);

    std::string GetRemoteWebcallParameters() const override;
    bool ReceivedResponseError(const engine::WebResult& response) const override;
    bool IsAndroid() const override;
    bool IsiPhoneX() const override;
    bool IsAmazonFireTV() const override { return false; }
    bool IsAndroidTv() const override { return false; }
    bool FilterInstalledApps(const std::string& appScheme) const override;
    bool IsInternetConnectionAvailable() const override;
    void WhenInternetConnectionAvailable(std::function<void()> action, float refreshInterval,
                                         const std::string& id) override;
    std::string GetLanguageCode() const override;
    std::string GetLanguage() const override;
    std::string GetCountryCode() const override;
    int GetAndroidAPILevel() const override;
    bool IsFirstTimeLaunched() const override;

    EventList<> handleResumeFromPause;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    void settleFirstLaunch();
};

}  // namespace Brightfold
