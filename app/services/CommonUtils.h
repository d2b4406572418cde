#pragma once
// Small shared services: screen-shape and platform tests read from the given engine's device
// profile, random draws (with a no-repeat rule for animation and skin choice), press feedback for
// buttons, small lookups, colour constants and a wait in real time.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/BrightSingletonLazy.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/net/WebResult.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace engine {
class PolygonCollider2D;
}

namespace Brightfold {

class SimpleSprite;

class CommonUtils : public BrightSingletonLazy<CommonUtils> {
public:
    static const char* TypeName() { return "Brightfold.CommonUtils"; }

    static constexpr engine::Color RED_COLOR{0.77254903f, 0.13725491f, 0.13725491f, 1};
    static constexpr engine::Color RED_COLOR_INVISIBLE{0.77254903f, 0.13725491f, 0.13725491f, 0};
    static constexpr engine::Color WHITE_COLOR{1, 1, 1, 1};
    static constexpr engine::Color WHITE_COLOR_INVISIBLE{1, 1, 1, 0};

    // The names chosen by the no-repeat operations, shared by all sprites of one engine
    // (engine.room<CommonUtils::Histories>()).
    struct Histories {
        std::vector<std::string> runnedAnimationIndexArray;
        std::vector<std::string> runnedSkinIndexArray;
    };

    // Screen shape: longer side over shorter side of the current resolution.
    static float getScreenAspectRatio(engine::Engine& engine);
    // 0 at 4:3 .. 1 at 16:9 and wider
    static float getCurrentWideScreenScale(engine::Engine& engine);
    // 0 at 16:9 .. 1 at 2.164251 and wider
    static float getCurrentIPhoneXScale(engine::Engine& engine);
    static bool IsiPhoneX(engine::Engine& engine);
    static bool isWideScreen(engine::Engine& engine);
    static bool isPhoneDevice(engine::Engine& engine);
    static bool isHighResolutionDevice(engine::Engine& engine);
    static bool isAndroid(engine::Engine& engine);
    static bool isIPad() { return false; }
    static bool isIPhone() { return false; }
    static bool is35inchDisplay() { return false; }
    // The device's Android API level; 0 on other platforms.
    static int getAndroidAPILevel(engine::Engine& engine);

    // Random draws from the engine's generator.
    static int getRandomNumber(engine::Engine& engine, int from, int to);  // both included
    static float getRandomFloatNumber(engine::Engine& engine, float from, float to);
    static bool getRandomBool(engine::Engine& engine);

    // A random animation name this sprite has not played since its engine's history was
    // emptied, drawn by that engine; empty for no sprite (or one outside an engine) or an empty
    // list.
    static std::string findRandomSpecificAnimation(const SimpleSprite* sprite);
    static std::string findRandomSpecificAndTouchAnimation(const SimpleSprite* sprite);
    static std::string findRandomTouchAnimation(const SimpleSprite* sprite);
    // The same over the sprite's skins from the second one on; empty with fewer than two skins.
    static std::string findRandomSkinForAnimation(const SimpleSprite* sprite);
    // A random world point inside the polygon, drawn by the collider's engine: up to sampleCount
    // tries around the mean of its points, then an untested point within fallbackCenterOffset of
    // that mean (the mean itself outside an engine).
    static engine::Vec3 findRandomPointOnPolygonCollider2D(
        const engine::PolygonCollider2D* collider, int sampleCount, float fallbackCenterOffset);

    // Press feedback: shrink by 0.1 on each axis, or set the scale back to localScale.
    static void scaleButtonOnTouch(engine::GameObject* object, bool scaleButton, bool scaleDown,
                                   engine::Vec3 localScale = engine::Vec3::one());
    // The text mesh of the first direct child named "button_text", or null.
    static engine::TextMesh* findChildTextMesh(const engine::GameObject* object);
    // The sprite of the engine's active object with this name (or path), or null.
    static SimpleSprite* resolveSprite(engine::Engine& engine, std::string_view descriptorID);
    static engine::Color hexColor(float r, float g, float b, float a);
    static bool isScene(engine::Engine& engine, std::string_view scene);

    // Waits until the engine's real time has advanced by `time` seconds, whatever the time scale.
    static engine::Routine WaitForRealSeconds(engine::Engine& engine, float time);

    // The network, the store and the native utility class.
    static constexpr const char* APP_ID = "{APP_ID}";
    static constexpr const char* COUNTRY_CODE = "{COUNTRY_CODE}";
    static constexpr const char* APP_STORE_LINK = "market://details?id={APP_ID}";
    static constexpr const char* APP_STORE_REVIEW_LINK = "market://details?id={APP_ID}";

    // The query every call to the maker's services carries: "?bundle-id=..&app-id=..&lang=..
    // &country=..&target-store=..&model=.." (blanks of the model as "-"). Values are sent as
    // they are, except that characters outside letters, digits and "-._~" are percent-encoded
    // so no device text can break the address.
    static std::string getRemoteWebcallParameters(engine::Engine& engine);
    // A failed response: an error, no connection by the monitor, an "<Error>" element, or an
    // empty body.
    static bool receivedResponseError(engine::Engine& engine, const engine::WebResult& response);
    static bool isInternetConnectionAvailable(engine::Engine& engine);
    // The store page of this app ("market://details?id=<bundle id>").
    static std::string resolveAppStoreLink(engine::Engine& engine);
    static std::string resolveAppStoreReviewLink(engine::Engine& engine);
    // Whether the app with this Android package name is installed (false off Android).
    static bool filterInstalledApps(engine::Engine& engine, std::string_view appScheme);
    // Hands a video address to the device's player (Android only); false when refused.
    static bool playVideoFromURL(engine::Engine& engine, std::string_view videoURL);
    static void disableIOSMuteButton() {}

    // The polling wait for a connection: runs the action now when connected, else tests every
    // refreshInterval real seconds and runs it once connected. A wait under the same non-empty
    // id is stopped first.
    void WhenInternetConnectionAvailable(std::function<void()> action, float refreshInterval,
                                         const std::string& id);
    std::map<std::string, engine::RoutineHandle> WaitForConnectionCoByID;

private:
    // Whether this instance's engine has a connection.
    bool connected() const;
    engine::Routine waitForConnection(std::function<void()> action, float refreshInterval,
                                      std::string id);
};

}  // namespace Brightfold
