#include "app/services/BFEngineAnalytics.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"

namespace Brightfold {

namespace {

void send(std::string_view name, const BFEngineAnalytics::Values& params) {
    if (engine::Engine* e = engine::Engine::current())
        e->room<engine::Analytics>().customEvent(name, params);
}

void sendOne(std::string_view name, std::string_view key, std::string_view value) {
    send(name, {{std::string(key), std::string(value)}});
}

void sendOutcome(std::string_view name, std::string_view value) {
    sendOne(name, BFEngineAnalytics::BF_ANALYTICS_ACTION_CP, value);
}

void sendAppTouch(std::string_view name, std::string_view value, std::string_view appID,
                  std::string_view appName) {
    send(name, {{BFEngineAnalytics::BF_ANALYTICS_ACTION_CP, std::string(value)},
                {"App ID", std::string(appID)},
                {"Touched App", std::string(appName)}});
}

}  // namespace

void BFEngineAnalytics::tagSceneExit(std::string_view sceneName) {
    sendOne(BF_ANALYTICS_EVENT_SCENE_EXIT, "Exit", sceneName);
}
void BFEngineAnalytics::tagUIEvent(std::string_view eventName, std::string_view value) {
    sendOne(BF_ANALYTICS_EVENT_UI, eventName, value);
}
void BFEngineAnalytics::tagUIEvent(const Values& values) { send(BF_ANALYTICS_EVENT_UI, values); }
void BFEngineAnalytics::tagEvent(std::string_view eventCategory, std::string_view eventName,
                                 std::string_view value) {
    sendOne(eventCategory, eventName, value);
}
void BFEngineAnalytics::tagEvent(std::string_view eventCategory, const Values& values) {
    send(eventCategory, values);
}
void BFEngineAnalytics::tagFacebook(std::string_view v) {
    sendOutcome(BF_ANALYTICS_EVENT_FACEBOOK, v);
}
void BFEngineAnalytics::tagTwitter(std::string_view v) {
    sendOutcome(BF_ANALYTICS_EVENT_TWITTER, v);
}
void BFEngineAnalytics::tagEmail(std::string_view v) { sendOutcome(BF_ANALYTICS_EVENT_EMAIL, v); }
void BFEngineAnalytics::tagMoreAppsButton() {
    sendOne(BF_ANALYTICS_EVENT_MORE_APPS, "MORE APPS BUTTON", "TOUCHED");
}
void BFEngineAnalytics::tagMoreAppsButton(std::string_view value) {
    send(BF_ANALYTICS_EVENT_MORE_APPS,
         {{"MORE APPS BUTTON", "TOUCHED"}, {BF_ANALYTICS_ACTION_CP, std::string(value)}});
}
void BFEngineAnalytics::tagMoreAppsIcon(std::string_view value, std::string_view appID,
                                        std::string_view appName) {
    sendAppTouch(BF_ANALYTICS_EVENT_MORE_APPS_ICON, value, appID, appName);
}
void BFEngineAnalytics::tagMoreAppsFeaturesList(std::string_view value, std::string_view appID,
                                                std::string_view appName) {
    sendAppTouch(BF_ANALYTICS_EVENT_MORE_APPS_FEATURES_LIST, value, appID, appName);
}
void BFEngineAnalytics::tagHelpScene(std::string_view v) {
    sendOutcome(BF_ANALYTICS_EVENT_HELP_SCENE, v);
}
void BFEngineAnalytics::tagReview(std::string_view v) { sendOutcome(BF_ANALYTICS_EVENT_REVIEW, v); }

}  // namespace Brightfold
