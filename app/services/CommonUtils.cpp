/*
 * Answers small questions about device, screen, network and scene from the engine passed in, and
 * builds the query and store links. Random names run from a sprite's list through namesFrom and
 * pickFor to pickWithoutRepeat, whose memory sits in an engine room, so sprites of one engine
 * share it. Connection tests ask the BF_Connectivity singleton. Only the connection wait needs an
 * instance, because its routines run on this component and are tracked by id there.
 */
#include "app/services/CommonUtils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>

#include "app/core/SimpleSprite.h"
#include "app/services/BF_Connectivity.h"
#include "app/services/BF_Helper.h"
#include "app/services/CommonUtils_Android.h"
#include "app/text/LanguageCodes.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceProfile.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/TextMesh.h"

namespace Brightfold {

// Kept here so that json.hpp stays out of every singleton's header.
std::string readField(const nlohmann::json& v, SingletonType& out) {
    // The returned text is the reason for a refusal, and empty means success; out is written only
    // on success. A floating-point 1.0 is not an integer to the JSON library, so it falls through
    // to the last message.
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n != 0 && n != 1) return "a singleton type must be 0 or 1";
        out = n == 0 ? SingletonType::SceneSingleton : SingletonType::GameSingleton;
        return {};
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "SceneSingleton")
            out = SingletonType::SceneSingleton;
        else if (s == "GameSingleton")
            out = SingletonType::GameSingleton;
        else
            return "unknown singleton type \"" + s + "\"";
        return {};
    }
    return "a singleton type must be 0, 1, \"SceneSingleton\" or \"GameSingleton\"";
}

namespace {

constexpr float kFourByThree = 1.3333334f;
constexpr float kSixteenByNine = 1.7777778f;
constexpr float kTallPhone = 2.164251f;

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// The names at first..count-1 of one of the sprite's lists.
template <class At>
std::vector<std::string> namesFrom(int count, int first, At nameAt) {
    // A count at or below first gives an empty list, which the picker turns into an empty name.
    std::vector<std::string> out;
    for (int i = first; i < count; ++i) out.push_back(nameAt(i));
    return out;
}

// A random name not in the history; the history is emptied once it could hold all of them.
std::string pickWithoutRepeat(engine::Random& rng, std::vector<std::string>& history,
                              const std::vector<std::string>& names) {
    // With names {a, b} and history {a}, drawing repeats until b comes up. The next call finds two
    // entries for two names, empties the history and may return either, so a name can repeat right
    // after a reset.
    const int n = static_cast<int>(names.size());
    if (n == 0) return {};
    auto draw = [&] { return names[static_cast<size_t>(rng.range(0, n))]; };
    auto seen = [&](const std::string& s) {
        return std::find(history.begin(), history.end(), s) != history.end();
    };
    std::string name = draw();
    // The history may hold names from other sprites' lists, and they count towards this limit too.
    // A short list can therefore empty it before its own names are used up.
    if (static_cast<int>(history.size()) >= n) history.clear();
    // A list that repeats a name could otherwise leave nothing unseen to draw.
    if (std::all_of(names.begin(), names.end(), seen)) history.clear();
    while (!history.empty() && seen(name)) name = draw();
    history.push_back(name);
    return name;
}

// A no-repeat choice among the names of one of the sprite's lists, drawn by the sprite's engine
// and kept in that engine's history; none for a sprite outside an engine.
template <class Names>
std::string pickFor(const SimpleSprite* sprite,
                    std::vector<std::string> CommonUtils::Histories::*history, Names names) {
    // A non-null engine implies a non-null sprite, so the dereference below needs no test of its
    // own. The member pointer selects which of the two histories is used.
    engine::Engine* e = sprite ? sprite->engine() : nullptr;
    if (!e) return {};
    return pickWithoutRepeat(e->random(), e->room<CommonUtils::Histories>().*history,
                             names(*sprite));
}

}  // namespace

float CommonUtils::getScreenAspectRatio(engine::Engine& engine) {
    return engine.device().aspectRatio();
}

float CommonUtils::getCurrentWideScreenScale(engine::Engine& engine) {
    // The divisor is 16/9 minus 4/3, so the result rises linearly between the two shapes: a ratio
    // of 1.5 gives about 0.375. Narrower and wider screens are clamped to 0 and 1.
    return clamp01((getScreenAspectRatio(engine) - kFourByThree) / 0.44444442f);
}

float CommonUtils::getCurrentIPhoneXScale(engine::Engine& engine) {
    // The divisor is kTallPhone minus kSixteenByNine; a ratio of 2.0 gives about 0.575. Change it
    // together with those constants, or the scale no longer reaches 1 at the tall-phone threshold.
    return clamp01((getScreenAspectRatio(engine) - kSixteenByNine) / 0.3864733f);
}

bool CommonUtils::IsiPhoneX(engine::Engine& engine) {
    return getScreenAspectRatio(engine) >= kTallPhone;
}
bool CommonUtils::isWideScreen(engine::Engine& engine) {
    return getScreenAspectRatio(engine) >= kSixteenByNine;
}
// Decided by shape alone: a tablet with a 16:9 screen counts as a phone here.
bool CommonUtils::isPhoneDevice(engine::Engine& engine) { return isWideScreen(engine); }
bool CommonUtils::isHighResolutionDevice(engine::Engine& engine) {
    return isAndroid(engine) && engine.device().dpi >= 240;
}
bool CommonUtils::isAndroid(engine::Engine& engine) {
    return engine.device().platform == "Android";
}
int CommonUtils::getAndroidAPILevel(engine::Engine& engine) {
    return isAndroid(engine) ? engine.device().androidApiLevel : 0;
}

// Adding one makes the upper end reachable, so 1 to 6 becomes range(1, 7). At INT_MAX the addition
// would overflow a signed int, so the bound is passed unchanged and INT_MAX itself is not drawn.
int CommonUtils::getRandomNumber(engine::Engine& engine, int from, int to) {
    // The generator excludes its upper bound.
    return engine.random().range(from, to < INT_MAX ? to + 1 : to);
}

float CommonUtils::getRandomFloatNumber(engine::Engine& engine, float from, float to) {
    return engine.random().range(from, to);
}

bool CommonUtils::getRandomBool(engine::Engine& engine) { return engine.random().range(0, 2) == 1; }

// The three animation pickers share one history, so a name drawn by one of them is also avoided by
// the others until the history is emptied.
std::string CommonUtils::findRandomSpecificAnimation(const SimpleSprite* sprite) {
    return pickFor(sprite, &Histories::runnedAnimationIndexArray, [](const SimpleSprite& s) {
        return namesFrom(s.getNumberOfSpecificAnimations(), 0,
                         [&s](int i) { return s.getSpecificAnimationAtIndex(i); });
    });
}

std::string CommonUtils::findRandomSpecificAndTouchAnimation(const SimpleSprite* sprite) {
    return pickFor(sprite, &Histories::runnedAnimationIndexArray, [](const SimpleSprite& s) {
        return namesFrom(s.getNumberOfSpecificAndTouchAnimations(), 0,
                         [&s](int i) { return s.getSpecificAndTouchAnimationAtIndex(i); });
    });
}

std::string CommonUtils::findRandomTouchAnimation(const SimpleSprite* sprite) {
    return pickFor(sprite, &Histories::runnedAnimationIndexArray, [](const SimpleSprite& s) {
        return namesFrom(s.getNumberOfTouchAnimations(), 0,
                         [&s](int i) { return s.getTouchAnimationAtIndex(i); });
    });
}

std::string CommonUtils::findRandomSkinForAnimation(const SimpleSprite* sprite) {
    // The first skin is the base look and is never drawn.
    return pickFor(sprite, &Histories::runnedSkinIndexArray, [](const SimpleSprite& s) {
        // The no-repeat limit is the number of skins minus one. With two skins there is a single
        // candidate, which is returned on each call.
        return namesFrom(s.getNumberOfSkins(), 1, [&s](int i) { return s.getSkinAtIndex(i); });
    });
}

void CommonUtils::scaleButtonOnTouch(engine::GameObject* object, bool scaleButton, bool scaleDown,
                                     engine::Vec3 localScale) {
    if (!object || !scaleButton) return;
    engine::Transform& t = object->transform();
    if (scaleDown) {
        const engine::Vec3 s = t.localScale();
        t.setLocalScale({s.x - 0.1f, s.y - 0.1f, s.z - 0.1f});
    } else {
        t.setLocalScale(localScale);
    }
}

// The first child with the name settles the answer: if it has no text mesh the result is null, and
// later children of that name are not tried.
engine::TextMesh* CommonUtils::findChildTextMesh(const engine::GameObject* object) {
    if (!object) return nullptr;
    for (const auto& child : object->children())
        if (child->name() == "button_text") return child->getComponent<engine::TextMesh>();
    return nullptr;
}

SimpleSprite* CommonUtils::resolveSprite(engine::Engine& engine, std::string_view descriptorID) {
    if (descriptorID.empty()) return nullptr;
    engine::GameObject* obj = engine.find(descriptorID);
    return obj ? obj->getComponent<SimpleSprite>() : nullptr;
}

// All four channels, alpha included, are given on a 0 to 255 scale: an alpha of 255 is opaque,
// while 1 is almost invisible. Nothing is clamped.
engine::Color CommonUtils::hexColor(float r, float g, float b, float a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

bool CommonUtils::isScene(engine::Engine& engine, std::string_view scene) {
    return engine.sceneName() == scene;
}

// The clock is read after the current frame ends, so the rest of that frame is not counted. The
// wait ends on the first frame at or past the mark, and even a time of zero lasts until the end of
// the frame.
engine::Routine CommonUtils::WaitForRealSeconds(engine::Engine& engine, float time) {
    co_await engine::endOfFrame();
    const double mark = engine.realtimeSinceStartup();
    while (engine.realtimeSinceStartup() < mark + time) co_await engine::nextFrame();
}

namespace {

// Letters, digits and "-._~" go as they are; every other byte as %XX.
std::string queryValue(std::string_view text) {
    // Works byte by byte, so a UTF-8 letter such as é (C3 A9) becomes "%C3%A9". The cast to
    // unsigned char matters: a negative char would be invalid for isalnum and would give a wrong
    // index into kHex.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one matches at every position and
// the loop would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string resolveStoreLink(engine::Engine& engine, std::string link) {
    std::string country = LanguageCodes::getCountryCode(engine);
    for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    replaceAll(link, CommonUtils::APP_ID, BF_Helper::APP_BUNDLE_ID(engine));
    replaceAll(link, CommonUtils::COUNTRY_CODE, queryValue(country));
    return link;
}

}  // namespace

std::string CommonUtils::getRemoteWebcallParameters(engine::Engine& engine) {
    std::string model = engine.device().model;
    // Blanks are replaced before encoding, so "Tab 10" is sent as "Tab-10" and not "Tab%2010". The
    // result begins with "?", so it must follow an address that has no query yet.
    std::replace(model.begin(), model.end(), ' ', '-');
    return "?bundle-id=" + queryValue(BF_Helper::APP_BUNDLE_ID(engine)) +
           "&app-id=" + queryValue(BF_Helper::STORE_APP_ID(engine)) +
           "&lang=" + queryValue(LanguageCodes::getLanguageCode(engine)) +
           "&country=" + queryValue(LanguageCodes::getCountryCode(engine)) +
           "&target-store=" + queryValue(BF_Helper::TARGET_STORE(engine)) +
           "&model=" + queryValue(model);
}

// The connection is tested at the time of this call, so a response that arrived intact still
// counts as failed if the connection has dropped since. The error element needs both its opening
// and closing tag to be found.
bool CommonUtils::receivedResponseError(engine::Engine& engine, const engine::WebResult& response) {
    if (!response.error.empty()) return true;
    if (!isInternetConnectionAvailable(engine)) return true;
    const std::string& body = response.body;
    if (body.find("<Error>") != std::string::npos && body.find("</Error>") != std::string::npos)
        return true;
    return body.empty();
}

bool CommonUtils::isInternetConnectionAvailable(engine::Engine& engine) {
    // Once quitting, the monitor answers none: ask nothing, so nothing is logged.
    if (engine.quitRequested()) return false;
    BF_Connectivity* c = BF_Connectivity::I(engine);
    return c && c->IsInternetConnectionAvailable();
}

std::string CommonUtils::resolveAppStoreLink(engine::Engine& engine) {
    return resolveStoreLink(engine, APP_STORE_LINK);
}

std::string CommonUtils::resolveAppStoreReviewLink(engine::Engine& engine) {
    return resolveStoreLink(engine, APP_STORE_REVIEW_LINK);
}

bool CommonUtils::filterInstalledApps(engine::Engine& engine, std::string_view appScheme) {
    // The platform test comes first, so the native helper is not called off Android.
    return isAndroid(engine) && CommonUtils_Android::_filterInstalledApps(engine, appScheme);
}

bool CommonUtils::playVideoFromURL(engine::Engine& engine, std::string_view videoURL) {
    return isAndroid(engine) && CommonUtils_Android::_playVideoFromURL(engine, videoURL);
}

bool CommonUtils::connected() const {
    engine::Engine* e = engine();
    return e && isInternetConnectionAvailable(*e);
}

// An existing wait under this id is dropped before anything else, so its action does not run even
// if a connection is there now. Passing an empty action therefore just cancels the wait. When
// connected, the action runs inside this call, before it returns.
void CommonUtils::WhenInternetConnectionAvailable(std::function<void()> action,
                                                  float refreshInterval, const std::string& id) {
    if (auto it = WaitForConnectionCoByID.find(id); it != WaitForConnectionCoByID.end()) {
        stopRoutine(it->second);
        WaitForConnectionCoByID.erase(it);
    }
    if (!action) return;
    if (connected()) {
        action();
        return;
    }
    const engine::RoutineHandle wait =
        startRoutine(waitForConnection(std::move(action), refreshInterval, id));
    // Waits with an empty id are not recorded, so they run side by side and a later call cannot
    // replace them.
    if (!id.empty() && wait) WaitForConnectionCoByID[id] = wait;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
engine::Routine CommonUtils::waitForConnection(std::function<void()> action, float refreshInterval,
                                               std::string id) {
    while (!connected()) co_await engine::realSeconds(refreshInterval);
    // The entry is removed before the action runs, so the action can start a new wait under the
    // same id without stopping this routine or having its new entry erased.
    if (!id.empty()) WaitForConnectionCoByID.erase(id);
    action();
}

engine::Vec3 CommonUtils::findRandomPointOnPolygonCollider2D(
    const engine::PolygonCollider2D* collider, int sampleCount, float fallbackCenterOffset) {
    if (!collider || collider->points.empty()) {
        engine::Log::warning("findRandomPointOnPolygonCollider2D: no polygon to sample");
        // Without points the mean below would divide by zero, so the collider's position, or a
        // default vector for no collider, is returned.
        return collider ? collider->transform().position() : engine::Vec3{};
    }
    engine::Vec2 sum, lo, hi;  // the box starts at the collider's local origin
    for (const engine::Vec2 p : collider->points) {
        sum = sum + p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // This is the mean of the corners, not the centre of the area, and in a concave polygon it can
    // lie outside. For a square from (2,2) to (4,4) it is (3,3); the box also takes in the origin,
    // so the radius is 2 rather than 1.
    const engine::Vec2 centre = sum / static_cast<float>(collider->points.size());
    const float radius = std::max((hi.x - lo.x) / 2, (hi.y - lo.y) / 2);
    const engine::Transform& t = collider->transform();
    engine::Engine* e = collider->engine();
    if (!e) return t.localToWorld(centre);  // no engine to draw from
    engine::Random& random = e->random();
    for (int i = 0; i < sampleCount; ++i) {
        // Offsets are drawn in local space and then transformed, so the sampled circle follows the
        // collider's rotation and scale. The overlap test takes the world point.
        const engine::Vec3 world = t.localToWorld(centre + random.insideUnitCircle() * radius);
        if (collider->overlapPoint(world.xy())) return world;
    }
    // Reached when every try missed, or at once when sampleCount is zero or negative. Callers must
    // accept that this point may lie outside the polygon.
    return t.localToWorld(centre + random.insideUnitCircle() * fallbackCenterOffset);
}

}  // namespace Brightfold
