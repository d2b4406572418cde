#include "app/services/BF_HelperToCommonUtilsAdapter.h"

#include <memory>

#include "app/audio/StoredKeys.h"
#include "app/services/BF_Connectivity.h"
#include "app/services/CommonUtils.h"
#include "app/text/LanguageCodes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

void BF_HelperToCommonUtilsAdapter::SelfInit(engine::Engine& engine) {
    if (I(engine)) return;
    engine::GameObject& obj = engine.createObject(OBJECT_NAME);
    auto& adapter = obj.addComponent<BF_HelperToCommonUtilsAdapter>();
    slot(engine) = engine::Ref<BF_HelperToCommonUtilsAdapter>(&adapter);
    engine.dontDestroyOnLoad(obj);
}

void BF_HelperToCommonUtilsAdapter::awake() {
    engine::Engine* e = engine();
    if (!e) return;  // outside an engine there is no adapter to be
    BF_HelperToCommonUtilsAdapter* held = I(*e);
    if (held && held != this) {  // a second adapter from a scene: the first one stays
        e->destroy(gameObject());
        return;
    }
    slot(*e) = engine::Ref<BF_HelperToCommonUtilsAdapter>(this);
    e->trace().event("first_launch").boolean("first", IsFirstTimeLaunched()).end();
}

void BF_HelperToCommonUtilsAdapter::onDestroy() {
    engine::Engine* e = engine();
    if (e && I(*e) == this) slot(*e).reset();
}

std::string BF_HelperToCommonUtilsAdapter::GetRemoteWebcallParameters() const {
    return CommonUtils::getRemoteWebcallParameters();
}

bool BF_HelperToCommonUtilsAdapter::ReceivedResponseError(const engine::WebResult& r) const {
    return CommonUtils::receivedResponseError(r);
}

bool BF_HelperToCommonUtilsAdapter::IsAndroid() const { return CommonUtils::isAndroid(); }
bool BF_HelperToCommonUtilsAdapter::IsiPhoneX() const { return CommonUtils::IsiPhoneX(); }

bool BF_HelperToCommonUtilsAdapter::FilterInstalledApps(const std::string& appScheme) const {
    return CommonUtils::filterInstalledApps(appScheme);
}

bool BF_HelperToCommonUtilsAdapter::IsInternetConnectionAvailable() const {
    return CommonUtils::isInternetConnectionAvailable();
}

void BF_HelperToCommonUtilsAdapter::WhenInternetConnectionAvailable(std::function<void()> action,
                                                                    float /*refreshInterval*/,
                                                                    const std::string& id) {
    engine::Engine* e = engine();
    if (BF_Connectivity* c = e ? BF_Connectivity::I(*e) : nullptr)
        c->WhenInternetConnectionAvailable(std::move(action), id);
}

std::string BF_HelperToCommonUtilsAdapter::GetLanguageCode() const {
    return LanguageCodes::getLanguageCode();
}
std::string BF_HelperToCommonUtilsAdapter::GetLanguage() const {
    return LanguageCodes::getLanguage();
}
std::string BF_HelperToCommonUtilsAdapter::GetCountryCode() const {
    return LanguageCodes::getCountryCode();
}
int BF_HelperToCommonUtilsAdapter::GetAndroidAPILevel() const {
    return CommonUtils::getAndroidAPILevel();
}

bool BF_HelperToCommonUtilsAdapter::IsFirstTimeLaunched() const {
    engine::Engine* e = engine();
    if (!e) return true;
    return e->settings().getInt(StoredKeys::FIRST_TIME_LAUNCHED,
                                StoredKeys::FIRST_TIME_LAUNCHED_DEFAULT) == 1;
}

void BF_HelperToCommonUtilsAdapter::settleFirstLaunch() {
    engine::Engine* e = engine();
    if (!e) return;
    e->settings().setInt(StoredKeys::FIRST_TIME_LAUNCHED, 0);
    e->settings().save();
}

void BF_HelperToCommonUtilsAdapter::onApplicationPause(bool paused) {
    if (!paused || !IsFirstTimeLaunched()) return;
    settleFirstLaunch();
    // Back from the background the first run goes on: forget the flag again, once.
    auto id = std::make_shared<int>(0);
    *id = handleResumeFromPause.add([this, id] {
        if (engine::Engine* e = engine()) e->settings().deleteKey(StoredKeys::FIRST_TIME_LAUNCHED);
        handleResumeFromPause.remove(*id);
    });
}

void BF_HelperToCommonUtilsAdapter::onApplicationFocus(bool focused) {
    if (focused) handleResumeFromPause.invoke();
}

void BF_HelperToCommonUtilsAdapter::onApplicationQuit() {
    if (IsFirstTimeLaunched()) settleFirstLaunch();
}

}  // namespace Brightfold
