/*
 * Turns each kind of app event into an event name and a map of text parameters and passes both to
 * the engine's analytics service. The public operations only choose the name and the keys; the
 * helpers above them build the map, and each path ends in send(). Nothing is stored here between
 * calls, so no order of calls is needed.
 */
#include "app/services/BFEngineAnalytics.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"

namespace Brightfold {

namespace {

void send(engine::Engine& engine, std::string_view name, const BFEngineAnalytics::Values& params) {
    engine.room<engine::Analytics>().customEvent(name, params);
}

// Copies key and value into strings of the map's own, so the map does not depend on the caller's
// text.
void sendOne(engine::Engine& engine, std::string_view name, std::string_view key,
             std::string_view value) {
    send(engine, name, {{std::string(key), std::string(value)}});
}

// Puts the value under the shared outcome key, so the events sent this way differ only by name and
// outcome.
void sendOutcome(engine::Engine& engine, std::string_view name, std::string_view value) {
    sendOne(engine, name, BFEngineAnalytics::BF_ANALYTICS_ACTION_CP, value);
}

// The outcome, the app's ID and its name travel in one event, under three keys.
void sendAppTouch(engine::Engine& engine, std::string_view name, std::string_view value,
                  std::string_view appID, std::string_view appName) {
    send(engine, name,
         {{BFEngineAnalytics::BF_ANALYTICS_ACTION_CP, std::string(value)},
          {"App ID", std::string(appID)},
          {"Touched App", std::string(appName)}});
}

}  // namespace

void BFEngineAnalytics::tagSceneExit(engine::Engine& engine, std::string_view sceneName) {
    sendOne(engine, BF_ANALYTICS_EVENT_SCENE_EXIT, "Exit", sceneName);
}
// eventName becomes the parameter's key, not the event's name: "Help" with "Open" is sent as the
// UI event with Help = Open.
void BFEngineAnalytics::tagUIEvent(engine::Engine& engine, std::string_view eventName,
                                   std::string_view value) {
    sendOne(engine, BF_ANALYTICS_EVENT_UI, eventName, value);
}
void BFEngineAnalytics::tagUIEvent(engine::Engine& engine, const Values& values) {
    send(engine, BF_ANALYTICS_EVENT_UI, values);
}
// Here the category is the event's name, so a caller can send events outside the catalogue.
void BFEngineAnalytics::tagEvent(engine::Engine& engine, std::string_view eventCategory,
                                 std::string_view eventName, std::string_view value) {
    sendOne(engine, eventCategory, eventName, value);
}
void BFEngineAnalytics::tagEvent(engine::Engine& engine, std::string_view eventCategory,
                                 const Values& values) {
    send(engine, eventCategory, values);
}
void BFEngineAnalytics::tagFacebook(engine::Engine& engine, std::string_view v) {
    sendOutcome(engine, BF_ANALYTICS_EVENT_FACEBOOK, v);
}
void BFEngineAnalytics::tagTwitter(engine::Engine& engine, std::string_view v) {
    sendOutcome(engine, BF_ANALYTICS_EVENT_TWITTER, v);
}
void BFEngineAnalytics::tagEmail(engine::Engine& engine, std::string_view v) {
    sendOutcome(engine, BF_ANALYTICS_EVENT_EMAIL, v);
}
void BFEngineAnalytics::tagMoreAppsButton(engine::Engine& engine) {
    sendOne(engine, BF_ANALYTICS_EVENT_MORE_APPS, "MORE APPS BUTTON", "TOUCHED");
}
// Adds the outcome to the same touch parameter that the plain overload sends, so both arrive under
// one event name.
void BFEngineAnalytics::tagMoreAppsButton(engine::Engine& engine, std::string_view value) {
    send(engine, BF_ANALYTICS_EVENT_MORE_APPS,
         {{"MORE APPS BUTTON", "TOUCHED"}, {BF_ANALYTICS_ACTION_CP, std::string(value)}});
}
void BFEngineAnalytics::tagMoreAppsIcon(engine::Engine& engine, std::string_view value,
                                        std::string_view appID, std::string_view appName) {
    sendAppTouch(engine, BF_ANALYTICS_EVENT_MORE_APPS_ICON, value, appID, appName);
}
void BFEngineAnalytics::tagMoreAppsFeaturesList(engine::Engine& engine, std::string_view value,
                                                std::string_view appID, std::string_view appName) {
    sendAppTouch(engine, BF_ANALYTICS_EVENT_MORE_APPS_FEATURES_LIST, value, appID, appName);
}
void BFEngineAnalytics::tagHelpScene(engine::Engine& engine, std::string_view v) {
    sendOutcome(engine, BF_ANALYTICS_EVENT_HELP_SCENE, v);
}
void BFEngineAnalytics::tagReview(engine::Engine& engine, std::string_view v) {
    sendOutcome(engine, BF_ANALYTICS_EVENT_REVIEW, v);
}

}  // namespace Brightfold
