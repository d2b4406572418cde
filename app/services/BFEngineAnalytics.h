/*
 * Offers static operations and the fixed texts they send, with no object to create. Callers pass
 * the engine and the values to report; the operations pick the event name themselves, except
 * tagEvent(), which takes it from the caller.
 */
#pragma once
// The app's catalogue of analytics events: one operation per kind of event, each sending one
// custom event straight to the given engine's analytics service.
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace Brightfold {

// Holds no state: the engine passed to a call decides which analytics service gets the event.
class BFEngineAnalytics {
public:
    // The class only groups its operations and texts, so making an object of it is ruled out.
    BFEngineAnalytics() = delete;
    using Values = std::map<std::string, std::string>;

    static constexpr const char* BF_ANALYTICS_EVENT_SCENE_ENTER = "BF_ANALYTICS_EVENT_SCENE_ENTER";
    // These texts go to the service as event names, so a changed text arrives there as a different
    // event.
    static constexpr const char* BF_ANALYTICS_EVENT_SCENE_EXIT = "BF_ANALYTICS_EVENT_SCENE_EXIT";
    static constexpr const char* BF_ANALYTICS_EVENT_UI = "BF_ANALYTICS_EVENT_UI";
    static constexpr const char* BF_ANALYTICS_EVENT_FACEBOOK = "BF_ANALYTICS_EVENT_FACEBOOK";
    static constexpr const char* BF_ANALYTICS_EVENT_TWITTER = "BF_ANALYTICS_EVENT_TWITTER";
    static constexpr const char* BF_ANALYTICS_EVENT_EMAIL = "BF_ANALYTICS_EVENT_EMAIL";
    static constexpr const char* BF_ANALYTICS_EVENT_MORE_APPS = "BF_ANALYTICS_EVENT_MORE_APPS";
    static constexpr const char* BF_ANALYTICS_EVENT_MORE_APPS_ICON =
        "BF_ANALYTICS_EVENT_MORE_APPS_ICON";
    static constexpr const char* BF_ANALYTICS_EVENT_MORE_APPS_FEATURES_LIST =
        "BF_ANALYTICS_EVENT_MORE_APPS_FEATURES_LIST";
    static constexpr const char* BF_ANALYTICS_EVENT_HELP_SCENE = "BF_ANALYTICS_EVENT_HELP_SCENE";
    static constexpr const char* BF_ANALYTICS_EVENT_REVIEW = "BF_ANALYTICS_EVENT_REVIEW";
    // The parameter that carries the outcome of the parental gate, and its two values.
    static constexpr const char* BF_ANALYTICS_ACTION_CP = "BF_ANALYTICS_ACTION_CP";
    // Meant for the `value` argument of the operations below that report an outcome; other text is
    // sent as it is.
    static constexpr const char* BF_CP_SUCCESS = "Success";
    static constexpr const char* BF_CP_FAILURE = "Failure";

    // Not reported.
    static void tagSceneEnter(engine::Engine& /*engine*/, std::string_view /*sceneName*/) {}
    static void tagSceneExit(engine::Engine& engine, std::string_view sceneName);
    static void tagUIEvent(engine::Engine& engine, std::string_view eventName,
                           std::string_view value);
    // For several parameters in one event; being a map, it holds each key once.
    static void tagUIEvent(engine::Engine& engine, const Values& values);
    // The two tagEvent() overloads are the only operations whose event name comes from the caller,
    // as eventCategory.
    static void tagEvent(engine::Engine& engine, std::string_view eventCategory,
                         std::string_view eventName, std::string_view value);
    static void tagEvent(engine::Engine& engine, std::string_view eventCategory,
                         const Values& values);
    static void tagFacebook(engine::Engine& engine, std::string_view value);
    static void tagTwitter(engine::Engine& engine, std::string_view value);
    static void tagEmail(engine::Engine& engine, std::string_view value);
    // Reports the touch alone; the overload below adds an outcome.
    static void tagMoreAppsButton(engine::Engine& engine);
    static void tagMoreAppsButton(engine::Engine& engine, std::string_view value);
    // Unlike the button's events, this one and the next also carry which app was touched, by ID
    // and name.
    static void tagMoreAppsIcon(engine::Engine& engine, std::string_view value,
                                std::string_view appID, std::string_view appName);
    static void tagMoreAppsFeaturesList(engine::Engine& engine, std::string_view value,
                                        std::string_view appID, std::string_view appName);
    static void tagHelpScene(engine::Engine& engine, std::string_view value);
    static void tagReview(engine::Engine& engine, std::string_view value);
};

}  // namespace Brightfold
