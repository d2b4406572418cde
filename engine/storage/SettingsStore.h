#pragma once
// Stored key-value settings: each key holds one string, int or float.
//
// File format (one JSON document, written whole):
//   {"version":1,"values":{"isMusicOn":"on","MusicVolume":-8,"zoom":{"f":1.5}}}
// Strings are JSON strings, ints JSON integers, and floats are tagged objects {"f":number}, so a
// float such as 2.0 never re-reads as an int whatever the number formatting. Anything else (bad
// JSON, another version, a value of another shape, an int beyond int range, a float beyond float
// range) makes the whole file corrupt: it is kept aside as "settings.json.corrupt-N" (the first
// free N, never overwriting an earlier copy) and the store starts empty.
//
// Saving writes "settings.json.tmp" in the same folder, fsyncs it, renames it over the real file
// and fsyncs the folder, so a kill at any moment leaves either the old or the new contents.
// The engine calls endFrame() once per frame; it saves only when something changed since the
// last save. A failed save is logged (once per run of identical failures), keeps the old file and
// the in-memory values, and is tried again at the next endFrame.
//
// Nothing here throws; failures are logged through engine::Log.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // Called after every set/delete with the key and the value as text (decimal ints, shortest
    // round-trip floats, strings as they are); null text for a delete.
    using WriteObserver = std::function<void(std::string_view key, const std::string* valueText)>;

    static constexpr const char* kFileName = "settings.json";

    // An in-memory store: nothing is read or written (tests, headless runs).
    SettingsStore() = default;
    // A store kept in `folder`/settings.json; the folder is created when missing.
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& folder);

    // Saves pending writes of a file-backed store.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A missing key, or one holding another type, reads as the default.
    std::string getString(std::string_view key, std::string_view def = "") const;
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    // Non-finite values cannot be stored in the file: they are refused and logged.
    void setFloat(std::string_view key, float value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Saves now if anything changed since the last save; false when the save failed.
    bool save();
    // The end of a frame: the frame's writes are saved.
    bool endFrame() { return save(); }

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // The settings file (empty for an in-memory store).
    const std::filesystem::path& path() const { return path_; }
    // Successful writes of the file so far.
    int saveCount() const { return saveCount_; }
    // Changes not yet saved.
    bool dirty() const { return dirty_; }

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    void put(std::string_view key, Value value, const std::string& text);
    void notify(std::string_view key, const std::string* text);

    void load();
    bool parse(const std::string& text, Values& out, std::string& why) const;
    void keepAside(const std::string& why);
    bool writeFile();
    bool failSave(const std::filesystem::path& file, int err);

    Values values_;
    WriteObserver observer_;
    std::filesystem::path path_;
    bool dirty_ = false;
    int saveCount_ = 0;
    std::string lastFailure_;  // the logged text of the current run of failed saves
};

}  // namespace engine
