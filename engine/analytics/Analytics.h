#pragma once
// The analytics service of one engine: custom events with a table of text parameters. Each event
// is written to the trace as {"ev":"analytics","name":...,"params":{...}} with the keys in sorted
// order, and kept for the events file "analytics.jsonl" in the app's data folder (one JSON
// object per line; written on flush(), when enough are queued, and when the engine goes).
// Nothing leaves the device.
//
//   engine.room<engine::Analytics>().customEvent("BF_ANIMATIONS", {{"Scene", "FarmScene"}});
//
// An event is checked before it is kept; the result says why one was dropped.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class AnalyticsResult {
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

// "OK", "NotInitialized", "AnalyticsDisabled", ...
const char* toString(AnalyticsResult result);

class Analytics {
public:
    static constexpr std::size_t kMaxParameters = 10;
    static constexpr std::size_t kMaxNameBytes = 100;    // event names and parameter keys
    static constexpr std::size_t kMaxEventBytes = 2000;  // name, keys and values together
    static constexpr int kMaxEventsPerMinute = 300;      // of real time
    static constexpr std::size_t kFlushEvery = 32;
    static constexpr std::size_t kMaxQueued = 1000;  // kept while the file cannot be written
    static constexpr const char* kFileName = "analytics.jsonl";

    static Analytics& of(Engine& engine);
    explicit Analytics(Engine& engine) : engine_(engine) {}
    // Writes what is still queued.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    AnalyticsResult customEvent(std::string_view name,
                                const std::map<std::string, std::string>& params);

    bool enabled() const { return enabled_; }
    // A disabled service drops every event and writes nothing.
    void setEnabled(bool on) { enabled_ = on; }

    // The folder of the events file; empty keeps events in the trace only.
    void setDataFolder(std::filesystem::path folder);
    const std::filesystem::path& dataFolder() const { return folder_; }
    std::filesystem::path filePath() const;
    // Appends the queued events to the file; false when it could not be written (they stay queued).
    bool flush();
    std::size_t queuedCount() const { return queue_.size(); }

private:
    AnalyticsResult check(std::string_view name,
                          const std::map<std::string, std::string>& params) const;
    bool underRateLimit();
    std::string fileLine(std::string_view name, const std::string& paramsJson) const;

    Engine& engine_;
    bool enabled_ = true;
    std::filesystem::path folder_;
    std::deque<std::string> queue_;
    std::deque<double> recent_;  // real times of the events of the last minute
    bool warnedWrite_ = false;
};

}  // namespace engine
