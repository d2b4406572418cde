#pragma once
// What the maker's service classes may ask of the app, reached as BF_Helper::I(engine) (the
// engine's one adapter, made at start-up) so they never call the app's utilities directly. Also
// answers the app's identity, read from the build's config/services.json ("app").
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/WebResult.h"

namespace Brightfold {

class BF_HelperToCommonUtilsAdapter;

class BF_Helper : public engine::Component {
public:
    // The engine's adapter, or null before start-up made it.
    static BF_HelperToCommonUtilsAdapter* I(engine::Engine& engine);

    // The app's bundle identifier, both (e.g. "com.brightfold.farmbook").
    static std::string APP_ID(engine::Engine& engine);
    static std::string APP_BUNDLE_ID(engine::Engine& engine);
    // The app's numeric store identifier and the store the build targets.
    static std::string STORE_APP_ID(engine::Engine& engine);
    static std::string TARGET_STORE(engine::Engine& engine);

    virtual std::string GetRemoteWebcallParameters() const = 0;
    virtual bool ReceivedResponseError(const engine::WebResult& response) const = 0;
    virtual bool IsAndroid() const = 0;
    virtual bool IsiPhoneX() const = 0;
    virtual bool IsAmazonFireTV() const = 0;
    virtual bool IsAndroidTv() const = 0;
    virtual bool FilterInstalledApps(const std::string& appScheme) const = 0;
    virtual bool IsInternetConnectionAvailable() const = 0;
    // The interval is not used: the connectivity monitor has its own rhythm.
    virtual void WhenInternetConnectionAvailable(std::function<void()> action,
                                                 float refreshInterval, const std::string& id) = 0;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetLanguage() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual int GetAndroidAPILevel() const = 0;
    virtual bool IsFirstTimeLaunched() const = 0;

protected:
    static engine::Ref<BF_HelperToCommonUtilsAdapter>& slot(engine::Engine& engine);
};

}  // namespace Brightfold
