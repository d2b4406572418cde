/*
 * Sends custom events to the engine's analytics service and logs how each was answered. Both
 * TrackCustomEvent overloads lead to track, which acquires the instance, turns the EventData into
 * a text map, sends it and reports the result. The state is kept per engine: the slot with the
 * current instance, the shared EventData and the scene load hook. awake claims the slot and
 * onDestroy releases it, so these two must agree on who owns it.
 */
#include "app/services/BF_Analytics.h"

#include <cctype>

#include "app/text/StringExtensions.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Brightfold {

namespace {

// Returns a reference, so awake and onDestroy change the same slot that instance() reads.
engine::Ref<BF_Analytics>& slot(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<BF_Analytics>>().instance;
}

// Made once per engine by the first instance that wakes: from then on every scene load makes
// sure the instance exists, as the service is used from any scene.
struct AcquireOnSceneLoad {
    // Construction is what registers the hook, so a second object of this type for the same engine
    // would add a second hook.
    explicit AcquireOnSceneLoad(engine::Engine& e) {
        e.addSceneLoadHook([&e](std::string_view) { BF_Analytics::AcquireInstance(e); });
    }
};

// The casts to unsigned char matter: the cctype functions have undefined behaviour for negative
// values, which a plain char can hold for non-ASCII bytes.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool kept(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ' || c == '-';
}

}  // namespace

// Works in passes whose order matters. " MyApp.Name 2" is trimmed to "MyApp.Name 2", blanks make
// it "MyApp.Name_2", marking gives "My_App_.Name_2", and the last pass drops the dot and lowers
// the case: "my_app_name_2".
std::string BF_Analytics::ValidateString(std::optional<std::string_view> text) {
    std::string_view s = text ? *text : std::string_view("null");
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    std::string spaced;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isSpace(s[i])) {
            spaced += s[i];
            continue;
        }
        // A run of blanks gives a single "_", so "a   b" becomes "a_b"; the inner loop leaves i on
        // the last blank of the run.
        spaced += '_';
        while (i + 1 < s.size() && isSpace(s[i + 1])) ++i;
    }
    std::string marked;
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        const char c = spaced[i];
        // The '\0' for an empty result keeps a leading capital from getting a "_". In a run of
        // capitals only the first can get one: "myURL" becomes "my_URL".
        const char before = marked.empty() ? '\0' : marked.back();
        if (c == '.' || (isUpper(c) && isLowerOrDigit(before))) marked += '_';
        marked += c;
    }
    std::string out;
    // Filtering and lower-casing come last, because the marking pass needs the dots and capitals
    // to find the word borders.
    for (char c : marked)
        if (kept(c)) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

BF_Analytics::EventData& BF_Analytics::EventData::Clear() {
    entries_.clear();
    return *this;
}

BF_Analytics::EventData& BF_Analytics::EventData::AddStringParameter(
    std::string_view key, std::optional<std::string_view> value) {
    // Different spellings can meet in one key: "App Name" and "app_name" both become "app_name",
    // and the second is refused by Add. The chain goes on regardless, as the result of Add is not
    // passed on.
    Add(ValidateString(key), ValidateString(value));
    return *this;
}

BF_Analytics::EventData& BF_Analytics::EventData::AddStringParameter(std::string_view key,
                                                                     const char* value) {
    // A string_view must not be built from a null pointer, so null becomes an empty optional,
    // which ValidateString turns into "null".
    return AddStringParameter(key, value ? std::optional<std::string_view>(value) : std::nullopt);
}

BF_Analytics::EventData& BF_Analytics::EventData::AddIntParameter(std::string_view key, int value) {
    Add(ValidateString(key), value);
    return *this;
}

BF_Analytics::EventData& BF_Analytics::EventData::AddBoolParameter(std::string_view key,
                                                                   bool value) {
    Add(ValidateString(key), value);
    return *this;
}

// Stores the key exactly as given; normalising is done by the Add...Parameter methods before they
// call this.
bool BF_Analytics::EventData::Add(std::string key, Value value) {
    if (Find(key)) {
        engine::Log::error("BF_Analytics: the parameter \"" + key +
                           "\" is already in the event data; clear it before refilling");
        return false;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
}

bool BF_Analytics::EventData::Remove(std::string_view key) {
    // Compares with the stored form, so a key added as "App Name" has to be removed as "app_name".
    // The same holds for Find.
    return std::erase_if(entries_, [key](const auto& e) { return e.first == key; }) > 0;
}

// The pointer leads into the vector's storage, so don't keep it across a later Add, Remove or
// Clear.
const BF_Analytics::EventData::Value* BF_Analytics::EventData::Find(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

std::vector<std::string> BF_Analytics::EventData::Keys() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

std::vector<BF_Analytics::EventData::Value> BF_Analytics::EventData::Values() const {
    std::vector<Value> out;
    for (const auto& e : entries_) out.push_back(e.second);
    return out;
}

std::string BF_Analytics::EventData::ValueText(const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    // With text and int ruled out, bool is the one alternative left. A fourth type in Value needs
    // its own branch above, or std::get throws.
    return std::get<bool>(value) ? "true" : "false";
}

std::string BF_Analytics::EventData::ToString() const {
    std::string out;
    for (const auto& [key, value] : entries_) out += ", " + key + ":" + ValueText(value);
    // Each entry was written with a leading ", ", so the first two characters are cut; an empty
    // table gives an empty text.
    return out.size() >= 2 ? out.substr(2) : out;
}

std::map<std::string, std::string> BF_Analytics::EventData::ToParameters() const {
    // The map sorts by key, so the order of adding survives in ToString and the log but not in
    // what is sent.
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : entries_) out.emplace(key, ValueText(value));
    return out;
}

// The same table is handed out on every call and keeps its entries after an event is sent, which
// is why callers start with Clear().
BF_Analytics::EventData& BF_Analytics::eventData(engine::Engine& engine) {
    return engine.room<EventData>();
}

BF_Analytics* BF_Analytics::instance(engine::Engine& engine) { return slot(engine).get(); }

BF_Analytics* BF_Analytics::AcquireInstance(engine::Engine& engine) {
    if (BF_Analytics* i = instance(engine)) return i;
    // No new instance is made once quitting has been requested, so callers can get null; an
    // existing one is still returned above.
    if (engine.quitRequested()) return nullptr;
    engine::GameObject& obj = engine.createObject(TypeName());
    return &obj.addComponent<BF_Analytics>();
}

void BF_Analytics::awake() {
    engine::Engine* e = engine();
    if (!e || instance(*e) == this) return;
    // Called for its side effect: making the room object registers the scene load hook.
    e->room<AcquireOnSceneLoad>();
    // Another instance already holds the slot, so the newcomer's whole object goes and the slot
    // stays untouched.
    if (instance(*e)) {
        e->destroy(gameObject());
        return;
    }
    slot(*e) = engine::Ref<BF_Analytics>(this);
    e->dontDestroyOnLoad(gameObject());
}

void BF_Analytics::onDestroy() {
    engine::Engine* e = engine();
    // A duplicate destroyed by awake ends here: it never held the slot, so it must neither clear
    // it nor flush.
    if (!e || instance(*e) != this) return;
    slot(*e).reset();
    e->room<engine::Analytics>().flush();
}

void BF_Analytics::TrackCustomEvent(engine::Engine& engine, std::string_view eventName,
                                    const EventData& data) {
    track(engine, eventName, &data);
}

void BF_Analytics::TrackCustomEvent(engine::Engine& engine, std::string_view eventName) {
    track(engine, eventName, nullptr);
}

void BF_Analytics::track(engine::Engine& engine, std::string_view eventName,
                         const EventData* data) {
    engine::Analytics& service = engine.room<engine::Analytics>();
    if (!service.enabled()) return;
    // The result is not needed: the event goes to the service directly, even when this gives null
    // during quitting.
    AcquireInstance(engine);
    const std::string name(eventName);
    const engine::AnalyticsResult result = service.customEvent(
        name, data ? data->ToParameters() : std::map<std::string, std::string>{});
    if (result != engine::AnalyticsResult::Ok) {
        std::string warning =
            "Custom event " + name + " custom event failed because of " + engine::toString(result);
        if (data) warning += "\n Data: " + data->ToString();
        engine::Log::warning(warning);
        if (result == engine::AnalyticsResult::UnsupportedPlatform)
            engine::Log::warning("Platform: " + engine.device().platform);
        else if (result == engine::AnalyticsResult::AnalyticsDisabled)
            engine::Log::warning("Analytics is disabled");
        return;
    }
    // Success is logged only for events sent with data; the log form is "[key = value]; [key =
    // value]".
    if (!data) return;
    std::string pairs;
    for (const auto& [key, value] : *data)
        pairs += (pairs.empty() ? "[" : "; [") + key + " = " + EventData::ValueText(value) + "]";
    engine::Log::info(StringExtensions::Green("Tracked analytics event : " + name + "\n " + pairs));
}

}  // namespace Brightfold
