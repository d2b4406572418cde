/*
 * Puts one adapter per engine in BF_Helper's slot and answers the service classes through it,
 * passing questions on to the app's utilities with the adapter's own engine. SelfInit() and
 * awake() both fill the slot, and onDestroy() empties it again. The rest tracks the first run in
 * the settings store: a pause or a quit writes the flag as 0, and a return to focus after such a
 * pause removes it, so the same run counts as the first again.
 */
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
    // awake() may already have stored this same adapter; writing it again gives one result
    // whichever ran first.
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
    // A duplicate that awake() had destroyed was never in the slot, so its end must not clear the
    // first adapter's entry.
    if (e && I(*e) == this) slot(*e).reset();
}

// Every answer comes from the adapter's own engine; outside one it is empty, false or 0.

std::string BF_HelperToCommonUtilsAdapter::GetRemoteWebcallParameters() const {
    engine::Engine* e = engine();
    return e ? CommonUtils::getRemoteWebcallParameters(*e) : std::string();
}

bool BF_HelperToCommonUtilsAdapter::ReceivedResponseError(const engine::WebResult& r) const {
    engine::Engine* e = engine();
    // Without an engine the response counts as failed, so a caller does not go on to use its body.
    return !e || CommonUtils::receivedResponseError(*e, r);
}

bool BF_HelperToCommonUtilsAdapter::IsAndroid() const {
    engine::Engine* e = engine();
    return e && CommonUtils::isAndroid(*e);
}

bool BF_HelperToCommonUtilsAdapter::IsiPhoneX() const {
    engine::Engine* e = engine();
    return e && CommonUtils::IsiPhoneX(*e);
}

bool BF_HelperToCommonUtilsAdapter::FilterInstalledApps(const std::string& appScheme) const {
    engine::Engine* e = engine();
    return e && CommonUtils::filterInstalledApps(*e, appScheme);
}

bool BF_HelperToCommonUtilsAdapter::IsInternetConnectionAvailable() const {
    engine::Engine* e = engine();
    return e && CommonUtils::isInternetConnectionAvailable(*e);
}

void BF_HelperToCommonUtilsAdapter::WhenInternetConnectionAvailable(std::function<void()> action,
                                                                    float /*refreshInterval*/,
                                                                    const std::string& id) {
    engine::Engine* e = engine();
    // With no engine or no monitor the action is dropped and never runs.
    if (BF_Connectivity* c = e ? BF_Connectivity::I(*e) : nullptr)
        c->WhenInternetConnectionAvailable(std::move(action), id);
}

std::string BF_HelperToCommonUtilsAdapter::GetLanguageCode() const {
    engine::Engine* e = engine();
    return e ? LanguageCodes::getLanguageCode(*e) : std::string();
}

std::string BF_HelperToCommonUtilsAdapter::GetLanguage() const {
    engine::Engine* e = engine();
    return e ? LanguageCodes::getLanguage(*e) : std::string();
}

std::string BF_HelperToCommonUtilsAdapter::GetCountryCode() const {
    engine::Engine* e = engine();
    return e ? LanguageCodes::getCountryCode(*e) : std::string();
}

int BF_HelperToCommonUtilsAdapter::GetAndroidAPILevel() const {
    engine::Engine* e = engine();
    return e ? CommonUtils::getAndroidAPILevel(*e) : 0;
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
    // Saved at once, because the process may be killed in the background before any later save.
    e->settings().save();
}

void BF_HelperToCommonUtilsAdapter::onApplicationPause(bool paused) {
    // A flag already at 0 stops here, so a second pause before focus returns connects no second
    // action. Example for a first run: the flag is absent, a pause stores 0, focus deletes it, and
    // the next pause finds a first run again and repeats the cycle.
    if (!paused || !IsFirstTimeLaunched()) return;
    settleFirstLaunch();
    // Back from the background the first run goes on: forget the flag again, once.
    // The action holds its own connection, which the list drops with it.
    auto once = std::make_shared<engine::Connection>();
    *once = handleResumeFromPause.connect([this, once] {
        if (engine::Engine* e = engine()) e->settings().deleteKey(StoredKeys::FIRST_TIME_LAUNCHED);
        once->disconnect();
    });
}

void BF_HelperToCommonUtilsAdapter::onApplicationFocus(bool focused) {
    if (focused) handleResumeFromPause.invoke();
}

void BF_HelperToCommonUtilsAdapter::onApplicationQuit() {
    // A first run that ends without a last pause is settled here; after a pause the flag is
    // already 0.
    if (IsFirstTimeLaunched()) settleFirstLaunch();
}

}  // namespace Brightfold
