#pragma once
// The checked wrapper of an engine's analytics service: sends a custom event, logs the
// service's answer, and normalises parameter names and values ("MyApp.Name 2" is sent as
// "my_app_name_2"). Callers clear and refill the engine's shared eventData before each event:
//
//   BF_Analytics::TrackCustomEvent(engine, "MORE_APPS_BUTTON_CLICKED",
//       BF_Analytics::eventData(engine).Clear().AddStringParameter("app_name", name));
//
// One app-wide instance per engine (made on first use, kept across scenes, made again at a scene
// load if it went) asks the service to write its queued events when it goes.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace Brightfold {

class BF_Analytics : public engine::Component {
public:
    static const char* TypeName() { return "BF_Analytics"; }
    // What ValidateString removes.
    static constexpr const char* alphaNumericRegex = "[^a-zA-Z0-9_ -]";

    // Parameters by name, in the order added; names are unique.
    class EventData {
    public:
        using Value = std::variant<std::string, int, bool>;

        EventData& Clear();
        // Key and value normalised; no value stores "null".
        EventData& AddStringParameter(std::string_view key, std::optional<std::string_view> value);
        EventData& AddStringParameter(std::string_view key, const char* value);
        // The key normalised.
        EventData& AddIntParameter(std::string_view key, int value);
        EventData& AddBoolParameter(std::string_view key, bool value);

        // False (logged, the first value kept) when the key is already there.
        bool Add(std::string key, Value value);
        bool Remove(std::string_view key);
        const Value* Find(std::string_view key) const;
        bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
        std::size_t Count() const { return entries_.size(); }
        std::vector<std::string> Keys() const;
        std::vector<Value> Values() const;
        auto begin() const { return entries_.begin(); }
        auto end() const { return entries_.end(); }

        // "key:value, key:value".
        std::string ToString() const;
        // The table as the service takes it (values as text).
        std::map<std::string, std::string> ToParameters() const;
        static std::string ValueText(const Value& value);

    private:
        std::vector<std::pair<std::string, Value>> entries_;
    };

    static EventData& eventData(engine::Engine& engine);

    static BF_Analytics* instance(engine::Engine& engine);
    bool applicationQuitting = false;
    static BF_Analytics* AcquireInstance(engine::Engine& engine);

    static void TrackCustomEvent(engine::Engine& engine, std::string_view eventName,
                                 const EventData& data);
    static void TrackCustomEvent(engine::Engine& engine, std::string_view eventName);
    // Trimmed, blanks to "_", "_" before dots and before capitals that follow a lower-case
    // letter or a digit, then only [a-zA-Z0-9_ -] kept, lower-cased. No text gives "null".
    static std::string ValidateString(std::optional<std::string_view> text);

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override { applicationQuitting = true; }

private:
    static void track(engine::Engine& engine, std::string_view eventName, const EventData* data);
};

}  // namespace Brightfold
