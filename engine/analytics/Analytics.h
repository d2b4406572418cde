#pragma once
// The analytics service of one engine: custom events with a table of text parameters. Each event
// is written to the trace as {"ev":"analytics","name":...,"params":{...}} with the keys in sorted
// order, and kept for the events file "analytics.jsonl" in the app's data folder (one JSON
// object per line; written on flush(), when enough are queued, and when the engine goes).
// Nothing leaves the device.
//
// The file is a child's tap history: it is readable by the user alone (0600), and it is bounded:
// when it would grow past the file limit it becomes "analytics.jsonl.1" (replacing the one
// before) and a new file starts, so at most two limits' worth of the newest events are kept.
// While the user has opted out (engine/privacy) no event is recorded anywhere.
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
    static constexpr std::size_t kFileLimit = 1u << 20;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldFileSuffix = ".1";

    explicit Analytics(Engine& engine) : engine_(engine) {}
    // Writes what is still queued.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    AnalyticsResult customEvent(std::string_view name,
                                const std::map<std::string, std::string>& params);

    // Switched on and the user has not opted out.
    bool enabled() const;
    // A disabled service drops every event and writes nothing.
    void setEnabled(bool on) { enabled_ = on; }

    // The folder of the events file; empty keeps events in the trace only.
    void setDataFolder(std::filesystem::path folder);
    const std::filesystem::path& dataFolder() const { return folder_; }
    std::filesystem::path filePath() const;
    // Bytes one events file may hold.
    void setFileLimit(std::size_t bytes) { fileLimit_ = bytes; }
    // Appends the queued events to the file; false when it could not be written (what was not
    // written stays queued).
    bool flush();
    std::size_t queuedCount() const { return queue_.size(); }

private:
    AnalyticsResult check(std::string_view name,
                          const std::map<std::string, std::string>& params) const;
    bool underRateLimit();
    std::string fileLine(std::string_view name, const std::string& paramsJson) const;
    bool appendWhatFits(const std::filesystem::path& path);

    Engine& engine_;
    bool enabled_ = true;
    std::filesystem::path folder_;
    std::size_t fileLimit_ = kFileLimit;
    std::deque<std::string> queue_;
    std::deque<double> recent_;  // real times of the events of the last minute
    bool warnedWrite_ = false;
};

}  // namespace engine
